// The two outputs the audio players sound through, on the engine's clip source and stream player with
// null sinks: a clip seeks by fraction at once, a stream seeks by seconds once it has played 500 ms, and
// the stream's watchdog stops it when the network goes.
#include "audio/AudioTestSupport.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MediaPlayer.h"
#include "engine/platform/Application.h"
#include "playback/audio/AudioSourceAudioOutput.h"
#include "playback/audio/StreamAudioOutput.h"

#include <fstream>
#include <sstream>

using namespace engine;
using namespace audiotest;
using Korvane::Audio::AudioSourceAudioOutput;
using Korvane::Audio::StreamAudioOutput;

namespace {

// Decodes from memory after reading the whole file in binary. A file that cannot be opened raises
// no error here; it reaches Decode as empty bytes.
std::shared_ptr<AudioClip> ClipFile(const char* name) {
    AudioDevice::Open();
    std::ifstream in(MediaFolder() / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return AudioClip::Decode(bytes.str(), name);
}

class AudioOutputsTest : public AudioTest {
protected:
    void TearDown() override {
        // The reachability is set for the whole process, so the override is cleared to keep it out
        // of later tests.
        Application::SetInternetReachability(std::nullopt);
        AudioTest::TearDown();
    }
};

TEST_F(AudioOutputsTest, AClipSeeksToAFractionOfItsLengthAndCompletesAtOnce) {
    auto& output = GameObject::Create("TeamRadio").AddComponent<AudioSourceAudioOutput>();
    ASSERT_NE(output.audioSource, nullptr);
    int completed = 0;
    output.Seek(0.5f, 0, [&] { ++completed; }); // no clip yet: nothing
    EXPECT_EQ(completed, 0);

    output.SetClip(ClipFile("tone.mp3"));
    ASSERT_NEAR(output.audioSource->clip()->length(), 12, 0.1);
    output.SetVolume(0.4f);
    EXPECT_FLOAT_EQ(output.Volume(), 0.4f);
    // Half of the 12 s clip is 6 s; the 7200 in the second argument has no effect on that. The
    // callback has already run when Seek returns.
    output.Seek(0.5f, 7200, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(output.audioSource->time(), 6, 0.05);
    output.Play();
    EXPECT_TRUE(output.audioSource->isPlaying());
    output.Pause();
    EXPECT_FALSE(output.audioSource->isPlaying());
    output.Stop();
}

TEST_F(AudioOutputsTest, AStreamSeeksInSecondsOnceItHasPlayedHalfASecond) {
    // Set by hand so that the result does not depend on the network of the machine running the
    // test.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    auto& output = GameObject::Create("Commentary").AddComponent<StreamAudioOutput>();
    auto* player = output.mediaPlayer;
    ASSERT_NE(player, nullptr);
    output.SetUrl(server->Url("hls/stream.m3u8"));
    output.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(output.Volume(), 0.5f);
    output.Play();
    int dropped = 0, completed = 0;
    // This callback belongs to the seek that Pause discards, so its counter must still be 0 at the
    // end, even after the later seek has completed.
    output.Seek(3, 0, [&] { ++dropped; });
    output.Pause(); // drops the pending seek
    output.Play();
    output.Seek(6, 0, [&] { ++completed; });
    EXPECT_EQ(completed, 0); // not yet played 500 ms
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
    EXPECT_GE(player->GetSeekPosition(), StreamAudioOutput::PlayedBeforeSeekMs);
    // Seek takes seconds and the player reports milliseconds, so 6 becomes 6000. The upper limit
    // leaves 3 s for playing on between the jump and the check.
    ASSERT_TRUE(RunUntil([&] { return player->GetSeekPosition() >= 6000; }));
    EXPECT_LT(player->GetSeekPosition(), 9000);

    // Loading the stream again would put the position back to the start, so a position no lower
    // than this one shows that it played on.
    const auto before = player->GetSeekPosition();
    output.SetUrl(server->Url("hls/stream.m3u8")); // the same address: untouched
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_GE(player->GetSeekPosition(), before);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(AudioOutputsTest, TheWatchdogStopsAStreamWhenTheNetworkGoes) {
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    auto& output = GameObject::Create("Commentary").AddComponent<StreamAudioOutput>();
    int stops = 0;
    output.OnStopped.AddListener([&] { ++stops; });
    output.SetUrl(server->Url("live/stream.m3u8"));
    output.Play();
    // Waits for real progress, so that the loss of the network meets a stream that is playing and
    // not one still loading.
    ASSERT_TRUE(RunUntil([&] { return output.mediaPlayer->IsPlaying() && output.mediaPlayer->GetSeekPosition() > 0; }));
    RunFor(1.5); // a healthy live stream passes the checks
    EXPECT_EQ(stops, 0);

    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // The listener's count and the single error line below show that one loss gives one stop, not
    // one for each check of the watchdog.
    ASSERT_TRUE(RunUntil([&] { return stops == 1; }, 10));
    EXPECT_FALSE(output.mediaPlayer->IsPlaying());
    EXPECT_EQ(log.Count(LogType::Error, "Error. Check internet connection!"), 1);
}

} // namespace
