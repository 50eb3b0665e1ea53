/*
 * Encodes a ten-second MP3 tone once for the suite, has it cut into HLS segments and checks the
 * playlist text and the segment files. The fixture keeps the tone in memory for the tests, and its
 * folder takes the output of each successful call in a subfolder of its own. A finished recording
 * is checked for durations and start times, a live one for a playlist without an end mark. Input
 * that is not MP3 must throw.
 */
#include "tools/hls/HlsWriter.h"
#include "tools/hls/Mp3Frames.h"
#include "tools/hls/ToneEncoder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class HlsWriterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::filesystem::temp_directory_path() / ("timing-hls-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        Hls::EncodeTone(10, Hls::AudioFormat::Mp3, folder / "tone.mp3");
        mp3 = ReadAll(folder / "tone.mp3");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }
    static inline std::filesystem::path folder;
    static inline std::string mp3;
};

TEST_F(HlsWriterTest, SegmentsOfWholeFramesEachOpenedByItsStartTime) {
    const auto frames = Hls::ParseMp3Frames(mp3);
    double seconds = 0;
    for (auto& frame : frames)
        seconds += double(frame.samples) / frame.sampleRate;
    EXPECT_NEAR(seconds, 10, 0.1);

    const auto result = Hls::WriteHls(mp3, folder / "vod", {.segmentSeconds = 4});
    // Ten seconds at four per segment give two full segments and a shorter rest. Segments hold
    // whole frames, so a full one runs slightly over, to 4.023 s, and the target duration in the
    // playlist is that rounded up to 5.
    EXPECT_EQ(result.segments, 3);
    EXPECT_NEAR(result.seconds, seconds, 1e-6);
    const std::string playlist = ReadAll(result.playlist);
    EXPECT_EQ(playlist.rfind("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:5\n", 0), 0u) << playlist;
    EXPECT_NE(playlist.find("#EXTINF:4.023,\nstream000.mp3\n"), std::string::npos) << playlist;
    EXPECT_TRUE(playlist.ends_with("stream002.mp3\n#EXT-X-ENDLIST\n")) << playlist;
    for (const char* name : {"stream000.mp3", "stream001.mp3", "stream002.mp3"}) {
        const std::string segment = ReadAll(folder / "vod" / name);
        EXPECT_EQ(segment.substr(0, 3), "ID3") << name;
        EXPECT_NE(segment.find("com.apple.streaming.transportStreamTimestamp"), std::string::npos) << name;
        EXPECT_FALSE(Hls::ParseMp3Frames(segment).empty()) << name;
    }
    // The second segment starts 4.023 s in: 362070 ticks of 90 kHz in the tag's last eight bytes.
    const std::string second = ReadAll(folder / "vod" / "stream001.mp3");
    const auto owner = second.find("com.apple.streaming.transportStreamTimestamp");
    std::uint64_t ticks = 0;
    // The owner text has 44 characters and a closing zero byte, so the number starts 45 bytes on,
    // highest byte first. The cast keeps bytes above 127 from being sign-extended.
    for (int i = 0; i < 8; ++i)
        ticks = (ticks << 8) | static_cast<unsigned char>(second[owner + 45 + i]);
    EXPECT_NEAR(double(ticks) / 90000, 4.023, 0.001);
}

TEST_F(HlsWriterTest, LivePlaylistsStayOpenAndTextIsNoMp3) {
    const auto live =
        Hls::WriteHls(mp3, folder / "live", {.segmentSeconds = 2, .live = true, .name = "radio"});
    EXPECT_EQ(live.playlist.filename(), "radio.m3u8");
    EXPECT_EQ(ReadAll(live.playlist).find("#EXT-X-ENDLIST"), std::string::npos);
    EXPECT_THROW(Hls::WriteHls("not an mp3 at all", folder / "bad", {}), std::runtime_error);
    // Starts like a frame but is one byte short of the four-byte header.
    EXPECT_THROW(Hls::ParseMp3Frames(std::string("\xff\xfb\x90", 3)), std::runtime_error);
}

} // namespace
