// A decoded sound: PCM in the audio device's format, with its length and load state. Decoding reads
// WAV, Ogg Vorbis and MP3 by their content (the name or address does not matter). Immutable once made;
// any thread may decode, provided the device was opened first (AudioDevice::Open, main thread).
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

std::string ToString(AudioDataLoadState state);

class AudioClip {
public:
    // A clip in state Failed (with its error) when the bytes are no audio the decoders know.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes, std::string name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    AudioDataLoadState loadState() const { return loadState_; }
    const std::string& error() const { return error_; }
    // Seconds.
    float length() const;
    // Sample frames, channels and frames per second.
    int samples() const;
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

    const Mix_Chunk* chunk() const { return chunk_; }
    int bytesPerFrame() const { return bytesPerFrame_; }

private:
    AudioClip() = default;
    std::string name_;
    AudioDataLoadState loadState_ = AudioDataLoadState::Unloaded;
    std::string error_;
    Mix_Chunk* chunk_ = nullptr;
    int channels_ = 0;
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
};

} // namespace engine
