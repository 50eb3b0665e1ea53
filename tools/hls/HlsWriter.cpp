/*
 * Splits MP3 data into segment files and writes the playlist that lists them. WriteHls takes the
 * frame list from ParseMp3Frames, gathers whole frames until a segment is long enough, and writes
 * each run behind a TimestampTag holding its start time. The playlist is written last, once the
 * longest segment is known and the files it names exist.
 */
#include "tools/hls/HlsWriter.h"

#include "engine/core/Format.h"
#include "tools/hls/Mp3Frames.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace Hls {

namespace {

// The owner identifier by which HLS players recognise the time stamp in an ID3 private frame.
constexpr std::string_view TimestampOwner = "com.apple.streaming.transportStreamTimestamp";

// Writes 28 bits as four bytes of seven bits, highest first, as ID3 sizes require: 200 becomes 0,
// 0, 1, 72.
void PutSyncsafe(std::string& out, std::uint32_t value) {
    for (int shift = 21; shift >= 0; shift -= 7)
        out.push_back(static_cast<char>((value >> shift) & 0x7f));
}

// An ID3v2.4 tag with the segment's start as a 33-bit 90 kHz time stamp.
std::string TimestampTag(double seconds) {
    // Ten seconds give 900000 ticks. The mask keeps 33 bits, so the stamp wraps after about 26.5
    // hours.
    const auto ticks = static_cast<std::uint64_t>(std::llround(seconds * 90000)) & 0x1ffffffffULL;
    std::string frame(TimestampOwner);
    frame.push_back('\0');
    // Eight bytes, highest first; after the mask the upper 31 bits are zero.
    for (int shift = 56; shift >= 0; shift -= 8)
        frame.push_back(static_cast<char>((ticks >> shift) & 0xff));
    std::string tag = "ID3";
    // Built from a character list because a plain string literal would end at its first zero byte.
    tag += std::string{'\x04', '\0', '\0'};
    // The tag size covers the frame's 10-byte header but not the tag's own. The body is 44 owner
    // characters, a zero and 8 stamp bytes, 53 in all, so 63 is written here and 53 below.
    PutSyncsafe(tag, static_cast<std::uint32_t>(10 + frame.size()));
    tag += "PRIV";
    PutSyncsafe(tag, static_cast<std::uint32_t>(frame.size()));
    tag += std::string{'\0', '\0'};
    return tag + frame;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state as well, so it is reported here too.
    if (!out) throw std::runtime_error(engine::Format("Cannot write {0}", file.string()));
}

} // namespace

HlsResult WriteHls(std::string_view mp3, const std::filesystem::path& folder, const HlsOptions& options) {
    // Throws when there are no frames, before the folder is created, so at least one segment
    // follows.
    const auto frames = ParseMp3Frames(mp3);
    std::filesystem::create_directories(folder);
    struct Segment {
        std::string name;
        double start;
        double seconds;
    };
    std::vector<Segment> segments;
    double start = 0;    // of the segment being gathered
    double gathered = 0; // its length so far
    std::size_t first = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        gathered += static_cast<double>(frames[i].samples) / frames[i].sampleRate;
        // Closes a segment at the first frame that reaches the target, or at the last frame. At
        // 44100 Hz and 1152 samples, 153 frames last 3.997 s and 154 last 4.023 s, so a 4 s target
        // takes 154. The tolerance absorbs rounding in the sum.
        if (gathered < options.segmentSeconds - 1e-9 && i + 1 < frames.size()) continue;
        Segment segment{engine::Format("{0}{1:D3}.mp3", options.name, segments.size()), start, gathered};
        const std::size_t begin = frames[first].offset;
        // Frames inside a run lie back to back, so one slice from the first offset to the last
        // frame's end holds just them.
        const std::size_t end = frames[i].offset + frames[i].size;
        WriteFile(folder / segment.name, TimestampTag(start) + std::string(mp3.substr(begin, end - begin)));
        segments.push_back(segment);
        start += gathered;
        gathered = 0;
        first = i + 1;
    }
    // The last frame always closes a segment, so start has now advanced over the whole audio.
    const double time = start;

    double longest = 0;
    for (auto& segment : segments)
        longest = std::max(longest, segment.seconds);
    // The target duration is a whole number no segment may exceed, so the longest is rounded up:
    // 4.023 becomes 5.
    std::string playlist =
        engine::Format("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:{0}\n#EXT-X-MEDIA-SEQUENCE:0\n",
                       static_cast<int>(std::ceil(longest)));
    for (auto& segment : segments)
        playlist += engine::Format("#EXTINF:{0:F3},\n{1}\n", segment.seconds, segment.name);
    if (!options.live) playlist += "#EXT-X-ENDLIST\n";
    HlsResult result{folder / (options.name + ".m3u8"), static_cast<int>(segments.size()), time};
    WriteFile(result.playlist, playlist);
    return result;
}

} // namespace Hls
