/*
 * Turns encoded sound bytes into PCM held by an SDL_mixer chunk and works out the length from the
 * chunk's byte count. Decode marks a clip Failed at the start and Loaded only at the end, so an
 * early return just has to set the error text.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

std::string ToString(AudioDataLoadState state) {
    static const char* names[] = {"Unloaded", "Loading", "Loaded", "Failed"};
    return names[static_cast<int>(state)];
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, std::string name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->loadState_ = AudioDataLoadState::Failed;
    if (!AudioDevice::isOpen()) {
        clip->error_ = "the audio device is not open";
        return clip;
    }
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        clip->error_ = bytes.empty() ? "no data" : "too large";
        return clip;
    }
    // The memory stream reads bytes in place, so they need to last only until the loader returns.
    // The argument 1 makes the loader close source, also when it fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    clip->chunk_ = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!clip->chunk_) {
        clip->error_ = SDL_GetError();
        if (clip->error_.empty()) clip->error_ = "unknown audio format";
        return clip;
    }
    clip->frequency_ = AudioDevice::frequency();
    clip->bytesPerFrame_ = AudioDevice::bytesPerFrame();
    clip->channels_ = AudioDevice::channels();
    clip->loadState_ = AudioDataLoadState::Loaded;
    return clip;
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

int AudioClip::samples() const {
    // With 4-byte frames, 176400 bytes give 44100 samples, which length() turns into 1 second at
    // 44100 Hz.
    return chunk_ && bytesPerFrame_ > 0 ? static_cast<int>(chunk_->alen / static_cast<Uint32>(bytesPerFrame_))
                                        : 0;
}

float AudioClip::length() const {
    return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f;
}

} // namespace engine
