// MPEG audio layer III frames of an MP3 file: where each starts, its size and how many samples it holds.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Hls {

struct Mp3Frame {
    std::size_t offset = 0;
    std::size_t size = 0;
    int samples = 0;
    int sampleRate = 0;
};

// Skips a leading ID3v2 tag and the encoder's info frame (Xing / Info), and ends at the first bytes
// that are no frame. Throws std::runtime_error when no frame is found.
std::vector<Mp3Frame> ParseMp3Frames(std::string_view bytes);

} // namespace Hls
