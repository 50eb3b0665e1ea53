// Cuts an MP3 file into an HLS media playlist of packed-audio segments: each segment a run of whole
// frames of about segmentSeconds, opened by an ID3 tag carrying its start time, as packed audio needs.
// A live playlist has no end marker.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Hls {

struct HlsOptions {
    double segmentSeconds = 4;
    bool live = false;
    std::string name = "stream"; // "stream.m3u8", "stream000.mp3", ...
};

struct HlsResult {
    std::filesystem::path playlist;
    int segments = 0;
    double seconds = 0;
};

// Throws std::runtime_error for input that is not MP3 and for files it cannot write.
HlsResult WriteHls(std::string_view mp3, const std::filesystem::path& folder, const HlsOptions& options);

} // namespace Hls
