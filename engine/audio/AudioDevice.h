// The sound output every audio source plays through: SDL_mixer opened once, on first use, on the main
// thread. Without a sound device (a server, CI) it falls back to SDL's dummy driver, which still plays
// in real time, so positions advance everywhere. Mixer channels are lent to playing sources; each lent
// channel counts the bytes the mixer has consumed from it (counted on the audio thread). Main thread,
// except where noted.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class AudioDevice {
public:
    static constexpr int ChannelCount = 32;

    // True once open (on the device or the dummy driver).
    static bool Open();
    static bool isOpen();
    // Output format: frames per second, bytes per sample frame.
    static int frequency();
    static int bytesPerFrame();
    static int channels();
    // The SDL driver in use ("pulseaudio", "dummy", ...).
    static std::string driver();

    // A free channel for a source, or -1 when all are lent.
    static int Lend();
    static void Return(int channel);
    // Starts counting a channel from 0 (the channel must be halted).
    static void StartCounting(int channel);
    // Any thread.
    static std::int64_t BytesPlayed(int channel);
};

} // namespace engine
