// Small pieces of the audio playback tests: decoded silent clips of a given length (on the dummy sound
// driver), a playable item with an address, and an output that writes what it is asked to a journal.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "playback/audio/AudioViewData.h"
#include "playback/audio/IAudioOutput.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace audioplayback {

namespace detail {

inline void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace detail

// Silence as 16-bit stereo WAV at 44.1 kHz, decoded.
inline std::shared_ptr<engine::AudioClip> SilentClip(double seconds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1); // no sound device in CI
    engine::AudioDevice::Open();
    constexpr std::uint32_t rate = 44100, channels = 2, bytesPerFrame = 4;
    const auto dataBytes = static_cast<std::uint32_t>(seconds * rate) * bytesPerFrame;
    std::string wav = "RIFF";
    detail::PutLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    detail::PutLittleEndian(wav, 16, 4);
    detail::PutLittleEndian(wav, 1, 2); // PCM
    detail::PutLittleEndian(wav, channels, 2);
    detail::PutLittleEndian(wav, rate, 4);
    detail::PutLittleEndian(wav, rate * bytesPerFrame, 4);
    detail::PutLittleEndian(wav, bytesPerFrame, 2);
    detail::PutLittleEndian(wav, 16, 2);
    wav += "data";
    detail::PutLittleEndian(wav, dataBytes, 4);
    wav.append(dataBytes, '\0');
    return engine::AudioClip::Decode(wav, "silence.wav");
}

class TestAudioItem : public Korvane::Audio::AudioViewData {
public:
    explicit TestAudioItem(std::string url = "https://media.test/clip.mp3")
        : url_(std::move(url)) {}
    const std::string& Url() const override { return url_; }

private:
    std::string url_;
};

class JournalOutput : public engine::Component, public Korvane::Audio::IAudioOutput {
public:
    std::vector<std::string> calls;
    float volume = 1;

    void SetClip(Korvane::Audio::AudioClipPtr clip) override { calls.push_back(clip ? "Clip" : "NoClip"); }
    void SetUrl(const std::string& url) override { calls.push_back("Url " + url); }
    float Volume() const override { return volume; }
    void SetVolume(float value) override { volume = value; }
    void Stop() override { calls.push_back("Stop"); }
    void Play() override { calls.push_back("Play"); }
    void Pause() override { calls.push_back("Pause"); }
    void Seek(float position, std::int64_t totalDuration, std::function<void()> seekComplete) override {
        calls.push_back("Seek " + std::to_string(position) + " " + std::to_string(totalDuration));
        seekComplete();
    }
};

} // namespace audioplayback
