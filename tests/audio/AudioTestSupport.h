// Shared pieces of the audio tests: generated media in a temporary folder served over loopback HTTP,
// the null audio outputs, and a loop that steps frames in real time until a condition holds.
#pragma once

#include "engine/EngineTestSupport.h"
#include "support/LocalHttpServer.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace audiotest {

// The media every audio test reads, written once per test program: tone.mp3 (12 s), tone.ogg and
// tone.wav (2 s), clip.mp3 (2 s), bad.mp3 (not audio), hls/stream.m3u8 (12 s in 4 s segments) and
// live/stream.m3u8 (the same without an end).
const std::filesystem::path& MediaFolder();

class AudioTest : public enginetest::EngineTest {
protected:
    AudioTest();
    // Steps 1/30 s frames in real time until `done` holds or `seconds` have passed; true when it held.
    // The media play on the real clock; the default bound only ends a broken run, so it is generous
    // for a loaded machine (a live stream starts late there).
    bool RunUntil(const std::function<bool()>& done, double seconds = 30);
    // Steps frames in real time for `seconds`.
    void RunFor(double seconds);

    std::unique_ptr<testsupport::LocalHttpServer> server;
};

} // namespace audiotest
