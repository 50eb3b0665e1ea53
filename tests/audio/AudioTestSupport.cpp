/*
 * Generates the media files, serves them to the tests and drives the engine loop in real time. The
 * first fixture constructed triggers the writing through MediaFolder, later ones reuse the folder,
 * and each fixture starts its own server on it. The waiting helpers share one loop that steps a
 * frame, sleeps briefly and tests a condition.
 */
#include "audio/AudioTestSupport.h"

#include "engine/audio/MediaPlayer.h"
#include "tools/hls/HlsWriter.h"
#include "tools/hls/ToneEncoder.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace audiotest {

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::filesystem::path WriteMedia() {
    // No sound device in CI: null outputs that still play in real time.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::MediaPlayer::SetAudioSink("fakesink");
    // The process id keeps test programs that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("timing-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Hls::EncodeTone(12, Hls::AudioFormat::Mp3, folder / "tone.mp3");
    Hls::EncodeTone(2, Hls::AudioFormat::Mp3, folder / "clip.mp3");
    Hls::EncodeTone(2, Hls::AudioFormat::Ogg, folder / "tone.ogg");
    Hls::EncodeTone(2, Hls::AudioFormat::Wav, folder / "tone.wav");
    std::ofstream(folder / "bad.mp3") << "this is no audio at all, only text pretending to be an mp3 file";
    const std::string mp3 = ReadAll(folder / "tone.mp3");
    Hls::WriteHls(mp3, folder / "hls", {});
    Hls::WriteHls(mp3, folder / "live", {.live = true});
    return folder;
}

struct MediaFolderOwner {
    std::filesystem::path folder = WriteMedia();
    ~MediaFolderOwner() {
        // The overload with an error code reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

} // namespace

const std::filesystem::path& MediaFolder() {
    // Built on the first call and destroyed at program exit, so the media are written once and
    // removed after the tests.
    static MediaFolderOwner owner;
    return owner.folder;
}

AudioTest::AudioTest()
    : server(std::make_unique<testsupport::LocalHttpServer>(MediaFolder())) {}

// The bound is wall-clock time, while each pass advances the loop by 1/30 s and sleeps only 10 ms,
// so engine time can run ahead of the clock. The condition is tested once more after the deadline,
// so one that the last step fulfilled still counts.
bool AudioTest::RunUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        loop.Step(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

void AudioTest::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

} // namespace audiotest
