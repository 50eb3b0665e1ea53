/*
 * Opens SDL_mixer once and shares out its channels. State() keeps the outcome, the output format
 * and the lent flags without a lock, so they are changed on the main thread only; the byte
 * counters are atomic because Count adds to them on the audio thread. A channel goes through Lend,
 * StartCounting, playback and Return, in that order.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <atomic>

namespace engine {

namespace {

constexpr int OutputFrequency = 44100;
constexpr int OutputChannels = 2;
constexpr int ChunkFrames = 1024;

struct DeviceState {
    bool tried = false;
    bool open = false;
    int frequency = 0;
    int bytesPerFrame = 0;
    int channels = 0;
    std::array<bool, AudioDevice::ChannelCount> lent{};
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

std::array<std::atomic<std::int64_t>, AudioDevice::ChannelCount> counters{};

// A mixer effect that leaves the samples as they are and only adds up the length of each block it
// is shown.
void Count(int channel, void*, int length, void*) {
    if (channel >= 0 && channel < AudioDevice::ChannelCount) counters[channel] += length;
}

bool OpenMixer() {
    return Mix_OpenAudio(OutputFrequency, AUDIO_S16SYS, OutputChannels, ChunkFrames) == 0;
}

} // namespace

bool AudioDevice::Open() {
    auto& state = State();
    // A failed attempt is remembered as well: later calls return false without trying again.
    if (state.tried) return state.open;
    state.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !OpenMixer()) {
        Log::Warning("Audio device unavailable ({0}); playing without sound", SDL_GetError());
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") != 0 || !OpenMixer()) {
            Log::Error("Audio cannot start: {0}", SDL_GetError());
            return false;
        }
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Asked back rather than taken from the constants, as the device may have settled on other
    // values. With 16-bit samples and 2 channels a frame is 16 / 8 * 2 = 4 bytes.
    Mix_QuerySpec(&frequency, &format, &channels);
    state.frequency = frequency;
    state.bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    state.channels = channels;
    Mix_AllocateChannels(ChannelCount);
    state.open = true;
    return true;
}

bool AudioDevice::isOpen() {
    return State().open;
}

int AudioDevice::frequency() {
    return State().frequency;
}

int AudioDevice::bytesPerFrame() {
    return State().bytesPerFrame;
}

int AudioDevice::channels() {
    return State().channels;
}

std::string AudioDevice::driver() {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

int AudioDevice::Lend() {
    if (!Open()) return -1;
    auto& lent = State().lent;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (!lent[channel]) {
            lent[channel] = true;
            return channel;
        }
    }
    return -1;
}

void AudioDevice::Return(int channel) {
    if (channel < 0 || channel >= ChannelCount) return;
    Mix_HaltChannel(channel);
    State().lent[channel] = false;
}

void AudioDevice::StartCounting(int channel) {
    counters[channel] = 0;
    // SDL_mixer drops a channel's effects when its sound ends or is halted, so the counter has to
    // be registered again for each playback.
    Mix_RegisterEffect(channel, Count, nullptr, nullptr);
}

std::int64_t AudioDevice::BytesPlayed(int channel) {
    return channel >= 0 && channel < ChannelCount ? counters[channel].load() : 0;
}

} // namespace engine
