/*
 * Finds the layer III frames of an MP3 by reading headers one after another. ParseMp3Frames starts
 * behind the ID3 tag measured by Id3Length, and each size worked out by FrameAt gives the offset
 * of the next header. There is no search for a later header: the first position that FrameAt
 * rejects ends the list.
 */
#include "tools/hls/Mp3Frames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace Hls {

namespace {

// Indexed by the header's four-bit bit rate field. FrameAt rejects 0 and 15, so the leading zero
// is never used and the index stays inside the table.
constexpr std::array<int, 15> Mpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> Mpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr std::array<int, 3> Mpeg1Rates{44100, 48000, 32000};

// char may be signed; the cast keeps 0xff from comparing as -1.
std::uint8_t At(std::string_view bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

// The size field carries seven bits per byte: 0, 0, 2, 1 is 257, giving 267 with the 10-byte
// header. A footer adds another 10.
std::size_t Id3Length(std::string_view bytes) {
    if (bytes.size() < 10 || bytes.substr(0, 3) != "ID3") return 0;
    std::size_t size = 0;
    for (std::size_t i = 6; i < 10; ++i)
        size = (size << 7) | (At(bytes, i) & 0x7f);
    const bool footer = At(bytes, 5) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

std::optional<Mp3Frame> FrameAt(std::string_view bytes, std::size_t offset) {
    if (offset + 4 > bytes.size()) return std::nullopt;
    const std::uint8_t b1 = At(bytes, offset + 1), b2 = At(bytes, offset + 2);
    if (At(bytes, offset) != 0xff || (b1 & 0xe0) != 0xe0) return std::nullopt;
    const int version = (b1 >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (b1 >> 1) & 3;   // 1: layer III
    const int bitrateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    const bool mpeg1 = version == 3;
    const int kbps = (mpeg1 ? Mpeg1Kbps : Mpeg2Kbps)[bitrateIndex];
    // Lower versions halve or quarter the rate: 44100, 22050, 11025.
    const int rate = Mpeg1Rates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    const int padding = (b2 >> 1) & 1;
    Mp3Frame frame;
    frame.offset = offset;
    // At 128 kbps and 44100 Hz the division gives 417 bytes, or 418 with the padding bit.
    frame.size = static_cast<std::size_t>((mpeg1 ? 144000 : 72000) * kbps / rate + padding);
    frame.samples = mpeg1 ? 1152 : 576;
    frame.sampleRate = rate;
    // A frame cut off by the end of the data is dropped, so callers can slice any returned frame.
    if (offset + frame.size > bytes.size()) return std::nullopt;
    return frame;
}

bool IsInfoFrame(std::string_view bytes, const Mp3Frame& frame) {
    // The marker follows the header and side information, well within the first 64 bytes.
    const std::string_view head = bytes.substr(frame.offset, std::min<std::size_t>(frame.size, 64));
    return head.find("Xing") != std::string_view::npos || head.find("Info") != std::string_view::npos;
}

} // namespace

std::vector<Mp3Frame> ParseMp3Frames(std::string_view bytes) {
    std::vector<Mp3Frame> frames;
    std::size_t offset = Id3Length(bytes);
    while (auto frame = FrameAt(bytes, offset)) {
        // Only the very first frame can be skipped. The offset test matters because the list is
        // still empty after a skip; a later match is kept as audio.
        if (!(frames.empty() && offset == Id3Length(bytes) && IsInfoFrame(bytes, *frame)))
            frames.push_back(*frame);
        offset += frame->size;
    }
    if (frames.empty()) throw std::runtime_error("No MPEG layer III frames found");
    return frames;
}

} // namespace Hls
