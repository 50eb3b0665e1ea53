/*
 * Drives one media player per test through files, HLS streams and failing addresses, with the
 * frames stepped by the shared audio fixture. SetUp attaches listeners that count stops and
 * collect error messages, and the tests wait on those or on the player's state and position. Stop
 * notifications arrive while frames are stepped, so a test has to step the loop before it checks
 * them.
 */
#include "audio/AudioTestSupport.h"
#include "engine/audio/MediaPlayer.h"

using namespace engine;
using namespace audiotest;

namespace {

class MediaPlayerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        player = &GameObject::Create("Commentary").AddComponent<MediaPlayer>();
        player->OnStopped.AddListener([this] { ++stops; });
        player->OnError.AddListener([this](const std::string& message) { errors.push_back(message); });
    }
    void TearDown() override {
        // The player goes first, while the base fixture is still up and the members its listeners
        // write to still exist.
        Object::DestroyImmediate(&player->gameObject());
        AudioTest::TearDown();
    }
    // Where the player stands when it does not get there: paused by buffering that never ends, or
    // playing without the position moving.
    ::testing::AssertionResult PlaysPast(std::int64_t milliseconds) {
        // Both conditions are needed: a position alone could belong to a player that is paused or
        // buffering.
        if (RunUntil([&] { return player->IsPlaying() && player->GetSeekPosition() >= milliseconds; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the player is " << ToString(player->state()) << " at "
                                             << player->GetSeekPosition() << " ms";
    }

    MediaPlayer* player = nullptr;
    int stops = 0;
    std::vector<std::string> errors;
};

TEST_F(MediaPlayerTest, FileAndHlsStreamsPlayPauseSeekAndStop) {
    for (const char* path : {"tone.mp3", "hls/stream.m3u8"}) {
        SCOPED_TRACE(path);
        // One player serves both passes, and the first pass leaves the count at 1.
        stops = 0;
        player->SetPath(server->Url(path));
        player->SetVolume(40);
        player->Play();
        ASSERT_TRUE(PlaysPast(800));
        EXPECT_NEAR(player->GetDuration(), 12000, 300);
        EXPECT_FLOAT_EQ(player->GetVolume(), 40);

        player->Pause();
        ASSERT_TRUE(RunUntil([&] { return player->state() == MediaPlayerState::Paused; }));
        const auto held = player->GetSeekPosition();
        RunFor(0.3);
        // 50 ms is well below the 300 ms waited, so a player that went on playing would fail.
        EXPECT_NEAR(player->GetSeekPosition(), held, 50);

        player->SetSeekBarValue(0.5f);
        player->Play();
        // Half of 12 s is 6000 ms, so 6200 proves that playback went on after the seek. The upper
        // bound of 8000 catches a seek that landed too far along.
        ASSERT_TRUE(PlaysPast(6200));
        EXPECT_LT(player->GetSeekPosition(), 8000);

        player->Stop();
        // The notification is deferred: Stop itself raises nothing, and the next frame raises it
        // exactly once.
        EXPECT_EQ(stops, 0);
        loop.Step(1.0 / 30);
        EXPECT_EQ(stops, 1);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(MediaPlayerTest, MissingStreamReportsItsErrorAndStops) {
    player->SetPath(server->Url("nothing-here.mp3"));
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return stops == 1; }));
    EXPECT_EQ(player->state(), MediaPlayerState::Error);
    // Stops are waited for, then errors are counted, so the error has to be reported no later than
    // the stop.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Logged(LogType::Error, server->Url("nothing-here.mp3")));
}

TEST_F(MediaPlayerTest, StreamThatStopsReportsIt) {
    // Set before Play so that the player's download already meets the cut. The test asks for one
    // stop and a state other than Playing, and leaves open whether an error is reported.
    server->CutAfter("tone.mp3", 20000);
    player->SetPath(server->Url("tone.mp3"));
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return stops == 1; }));
    EXPECT_NE(player->state(), MediaPlayerState::Playing);
}

TEST_F(MediaPlayerTest, LiveStreamHasNoLengthAndRefusesSeeks) {
    player->SetPath(server->Url("live/stream.m3u8"));
    player->Play();
    ASSERT_TRUE(PlaysPast(300));
    // A live stream reports a length of 0, so a seek bar fraction has no position to map to; the
    // request ends in a warning.
    EXPECT_EQ(player->GetDuration(), 0);
    player->SetSeekBarValue(0.5f);
    EXPECT_TRUE(Logged(LogType::Warning, "cannot be sought"));
}

TEST_F(MediaPlayerTest, AddressesOtherThanHttpAndFilesAreRefused) {
    player->SetPath("rtsp://127.0.0.1/stream");
    player->Play();
    // A single frame has to be enough, because the address is refused without waiting for a
    // connection.
    loop.Step(1.0 / 30);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player->state(), MediaPlayerState::Error);
}

} // namespace
