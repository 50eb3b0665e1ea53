// Commentary playback: when a start plays and where it seeks (live and replay, by the clock), following
// the clock's state, the control requests, the fade under team radio with the settings' volume and
// mute, the on/off switch, the application's pause and the jump re-seek; the footer's player sounding
// the selection. Everything runs on the test loop's simulated frames.
#include "framework/ContextTestSupport.h"
#include "playback/commentary/CommentaryPlaybackController.h"
#include "playback/commentary/CommentaryPlayer.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <cmath>
#include "support/AudioTestItems.h"

#include <limits>

namespace {

using namespace frameworktest;
using namespace Korvane;
using namespace Korvane::Commentary;
using Audio::PlaybackControl;
using Audio::PlayingState;

// The test and the context share the same model objects, so a test changes a model directly, the
// controller reacts, and the outcome is read back from the stream or from the commentary model. No
// player is in this context unless a test adds one, which is why most tests report a finished seek
// themselves.
class CommentaryPlaybackTest : public FrameworkTest {
protected:
    // Volume and switch get their values before the context is built, so the controller already
    // finds 0.8 and "on" when it starts. The frame at the end gives the context time to start
    // before a test touches the models.
    void SetUp() override {
        settings->SetCommentaryVolume(0.8f).SetCommentaryEnabled(true);
        context = &MakeContext("SessionPage", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<PlaybackModel>(clock);
                t.MapSingleton<SessionModel>(session);
                t.MapSingleton<ApplicationStateModel>(application);
                t.MapSingleton<SettingsViewModel>(settings);
                t.MapSingleton<CommentaryViewModel>(streams);
                t.MapSingleton<CommentaryPlaybackModel>(model);
                t.MapSingleton<TeamRadio::TeamRadioPlaybackModel>(radio);
                t.MapSingleton<CommentaryPlaybackController>(controller);
            };
        });
        Frames(1);
    }
    // The platform is a static setting that outlives the test. One test switches it to Android, so
    // it is put back here for the tests that follow.
    void TearDown() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        FrameworkTest::TearDown();
    }
    // The name becomes part of the address, so a test can recognise the stream in an output's
    // journal.
    static CommentaryStreamVOPtr Stream(const std::string& name = "English") {
        auto stream = CommentaryStreamVO::InstanceOf();
        stream->SetName(name).SetLanguageCode("en").SetUrl("https://media.test/" + name + ".m3u8");
        return stream;
    }
    // A session of `stored` seconds of data with the clock at `at`, in `state`.
    void Clock(bool live, double stored, double at, PlayState state = PlayState::Stopped) {
        // The play state goes last: the controller acts on a change of state, and by then the live
        // flag, the duration and the time it reads must already be the new ones.
        session->SetIsLive(live);
        clock->SetDuration(stored);
        clock->SetCurrentTime(at);
        clock->SetPlayState(state);
    }
    // The default argument is evaluated at every call, so each plain Select() selects a fresh
    // stream with no state or seek left from an earlier one. Passing null deselects.
    CommentaryStreamVOPtr Select(CommentaryStreamVOPtr stream = Stream()) {
        streams->SetSelectedCommentary(stream);
        return stream;
    }
    // Delivery is synchronous: the tests check the result right after the call, with no frame in
    // between.
    void Send(const Messaging::MessagePtr& message) { Messaging::SendUsing(message, controller->Dispatcher); }
    // The value travels as std::any, so its exact type matters: a seek takes a float of seconds,
    // as in 42.5f.
    void Control(PlaybackControl control, std::any value = {}) {
        Send(Audio::CommentaryPlaybackControlMessage::InstanceOf()->SetControl(control)->SetValue(std::move(value)));
    }
    // Thirty frames make one simulated second, rounded up to whole frames: 0.5 s is 15 frames and
    // 0.6 s is 18.
    void Seconds(double seconds) { Frames(int(std::ceil(seconds * 30))); }

    TestContext* context = nullptr;
    std::shared_ptr<PlaybackModel> clock = std::make_shared<PlaybackModel>();
    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<ApplicationStateModel> application = std::make_shared<ApplicationStateModel>();
    std::shared_ptr<SettingsViewModel> settings = std::make_shared<SettingsViewModel>();
    std::shared_ptr<CommentaryViewModel> streams = std::make_shared<CommentaryViewModel>();
    std::shared_ptr<CommentaryPlaybackModel> model = std::make_shared<CommentaryPlaybackModel>();
    std::shared_ptr<TeamRadio::TeamRadioPlaybackModel> radio = std::make_shared<TeamRadio::TeamRadioPlaybackModel>();
    std::shared_ptr<CommentaryPlaybackController> controller = std::make_shared<CommentaryPlaybackController>();
};

} // namespace

// The gap to the live edge is the stored duration less the clock's time: 3600 - 3510 = 90 s is too
// far to start, 3600 - 3540 = 60 s still starts, so the limit is inclusive. A replay starts at any
// distance and takes the clock's time as its seek.
TEST_F(CommentaryPlaybackTest, AStartPlaysLiveOnlyNearTheLiveEdgeAndSeeksAReplayToTheClock) {
    constexpr auto none = std::optional<float>();
    struct Row {
        const char* name;
        bool live;
        double stored, at;
        PlayingState state;
        std::optional<float> seek;
        // Whole seconds of the clock's duration, cut and not rounded (3600.9 gives 3600); a live
        // stream keeps 0. An endless duration has its own row because casting infinity to an
        // integer is undefined in C++, and the expected result is the smallest 64-bit value.
        std::int64_t total;
    } rows[] = {
        {"live, 90 s behind", true, 3600, 3510, PlayingState::Stopped, none, 0},
        {"live, 50 s behind", true, 3600, 3550, PlayingState::Playing, none, 0},
        {"live, exactly 60 s behind", true, 3600, 3540, PlayingState::Playing, none, 0},
        {"replay", false, 3600, 1800, PlayingState::Playing, 1800.0f, 3600},
        {"replay far behind", false, 3600, 10, PlayingState::Playing, 10.0f, 3600},
        {"replay, duration truncated", false, 3600.9, 1800, PlayingState::Playing, 1800.0f, 3600},
        {"replay, endless", false, std::numeric_limits<double>::infinity(), 5, PlayingState::Playing, 5.0f,
         std::numeric_limits<std::int64_t>::min()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The clock stays Stopped in every row, so a stream that plays was started by the
        // selection and not by a change of the clock.
        Clock(row.live, row.stored, row.at);
        auto stream = Select();
        EXPECT_EQ(model->SelectedCommentary(), stream);
        EXPECT_EQ(stream->GetPlayingState(), row.state);
        EXPECT_EQ(stream->SeekPosition(), row.seek);
        EXPECT_EQ(stream->TotalDuration(), row.total);
        Select(nullptr);
        EXPECT_EQ(stream->GetPlayingState(), PlayingState::Stopped) << "another selection stops it";
    }
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty());

    // A stream whose feed address was refused has nothing to play.
    Clock(false, 3600, 60);
    // A replay at 60 s would start, so the clock is not what holds this stream back. One selection
    // logs one warning.
    auto refused = Stream();
    refused->SetUrl("");
    Select(refused);
    EXPECT_EQ(refused->GetPlayingState(), PlayingState::Stopped);
    EXPECT_EQ(CountLogged(engine::LogType::Warning, "has no address to play"), 1);
    Select(nullptr);

    // Live and too far behind: the next change to Playing within 60 s starts it.
    Clock(true, 3600, 3510, PlayState::Buffering);
    auto stream = Select();
    // The gap shrinks from 90 s to 40 s, yet moving the time alone starts nothing; the distance
    // counts again when the state changes.
    clock->SetCurrentTime(3560);
    EXPECT_EQ(stream->GetPlayingState(), PlayingState::Stopped);
    clock->SetPlayState(PlayState::Playing);
    EXPECT_EQ(stream->GetPlayingState(), PlayingState::Playing);
}

// Pausing and scrubbing act alike: a replay's stream is paused, a live one is stopped. Buffering
// and Stopped leave the stream as it is, and with commentary switched off the clock does not move
// it at all.
TEST_F(CommentaryPlaybackTest, TheStreamFollowsTheClock) {
    struct Row {
        bool live, enabled;
        PlayState clock;
        PlayingState from, to;
    } rows[] = {
        {false, true, PlayState::Paused, PlayingState::Playing, PlayingState::Paused},
        {false, true, PlayState::Scrubbing, PlayingState::Playing, PlayingState::Paused},
        {true, true, PlayState::Paused, PlayingState::Playing, PlayingState::Stopped},
        {true, true, PlayState::Scrubbing, PlayingState::Playing, PlayingState::Stopped},
        {false, true, PlayState::Playing, PlayingState::Paused, PlayingState::Playing},
        {true, true, PlayState::Playing, PlayingState::Stopped, PlayingState::Playing},
        {false, true, PlayState::Buffering, PlayingState::Playing, PlayingState::Playing},
        {false, true, PlayState::Stopped, PlayingState::Playing, PlayingState::Playing},
        {false, false, PlayState::Paused, PlayingState::Playing, PlayingState::Playing},
        {false, false, PlayState::Playing, PlayingState::Paused, PlayingState::Paused},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(index++);
        settings->SetCommentaryEnabled(true);
        // Unknown comes first so that the row's own state is a real change; two neighbouring rows
        // both set Playing, and the second would otherwise change nothing. At 3590 of 3600 s the
        // live rows are 10 s behind, inside the 60 s limit.
        Clock(row.live, 3600, 3590, PlayState::Unknown);
        auto stream = Select();
        stream->SetPlayingState(row.from);
        settings->SetCommentaryEnabled(row.enabled);
        // Switching commentary off stops a playing stream, so the row's starting state is put back
        // before the clock moves.
        stream->SetPlayingState(row.from);
        clock->SetPlayState(row.clock);
        EXPECT_EQ(stream->GetPlayingState(), row.to);
        Select(nullptr);
    }

    // Back to Playing in a replay: seeks the stream to the clock once more.
    settings->SetCommentaryEnabled(true);
    Clock(false, 3600, 100, PlayState::Playing);
    auto stream = Select();
    // Stands in for the output's report that it applied the seek, as no player is present. It
    // clears the seek to 100 s that the selection made.
    Send(CommentarySeekCompleteMessage::InstanceOf());
    EXPECT_EQ(stream->SeekPosition(), std::nullopt) << "a finished seek is cleared";
    clock->SetPlayState(PlayState::Paused);
    // The clock moves on by 600 s while paused. The stream must then seek to 700 s and not carry
    // on from where it was paused.
    clock->SetCurrentTime(700);
    clock->SetPlayState(PlayState::Playing);
    EXPECT_EQ(stream->GetPlayingState(), PlayingState::Playing);
    EXPECT_EQ(stream->SeekPosition(), 700.0f);
}

// Pause takes effect on a playing stream and leaves a stopped one alone. TogglePlay pauses what
// plays, stops what is still loading and plays what is paused or stopped. Seek sets the position
// and leaves the state untouched.
TEST_F(CommentaryPlaybackTest, ControlRequestsByTheStreamsState) {
    const auto none = std::optional<PlayingState>();
    struct Row {
        std::optional<PlayingState> from; // none: no stream
        PlaybackControl control;
        std::any value;
        std::optional<PlayingState> to;
    } rows[] = {
        {PlayingState::Playing, PlaybackControl::Pause, {}, PlayingState::Paused},
        {PlayingState::Stopped, PlaybackControl::Pause, {}, PlayingState::Stopped},
        {PlayingState::Paused, PlaybackControl::Play, {}, PlayingState::Playing},
        {PlayingState::Paused, PlaybackControl::Stop, {}, PlayingState::Stopped},
        {PlayingState::Playing, PlaybackControl::TogglePlay, {}, PlayingState::Paused},
        {PlayingState::Loading, PlaybackControl::TogglePlay, {}, PlayingState::Stopped},
        {PlayingState::Stopped, PlaybackControl::TogglePlay, {}, PlayingState::Playing},
        {PlayingState::Paused, PlaybackControl::TogglePlay, {}, PlayingState::Playing},
        {none, PlaybackControl::TogglePlay, {}, none},
        {PlayingState::Playing, PlaybackControl::None, {}, PlayingState::Playing},
        {PlayingState::Paused, PlaybackControl::Seek, 42.5f, PlayingState::Paused},
    };
    settings->SetCommentaryEnabled(false); // the rows set the state themselves
    Clock(false, 3600, 60, PlayState::Playing);
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(index++);
        // A new stream for each row keeps a seek or state from leaking into the next. The index
        // has already been raised, so the first name is "1".
        CommentaryStreamVOPtr stream = row.from ? Stream(std::to_string(index)) : nullptr;
        Select(stream);
        if (stream) stream->SetPlayingState(*row.from);
        // The requests work although commentary is switched off: the switch holds back the
        // automatic starts, not these controls.
        Control(row.control, row.value);
        // Both sides are optionals, so the row without a stream compares none with none; what it
        // proves is that the toggle copes with an empty selection.
        EXPECT_EQ(stream ? std::optional(stream->GetPlayingState()) : none, row.to);
        if (row.control == PlaybackControl::Seek) {
            EXPECT_EQ(stream->SeekPosition(), 42.5f);
        }
    }
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty());
    // The std::any holds text where a float is expected. The mismatch ends as one error line and
    // no exception reaches the sender.
    Control(PlaybackControl::Seek, std::string("soon"));
    EXPECT_EQ(Lines(engine::LogType::Error).size(), 1u) << "a seek that is no number of seconds";
}

// A restart logs three states: the clock's, the commentary's and the view data's. Whether it also
// starts the stream depends on the clock: Paused changes nothing, Playing starts the stream with a
// new seek.
TEST_F(CommentaryPlaybackTest, TheHostsRestartOnlyLogsWhileTheClockIsPausedElseStartsAgain) {
    Clock(false, 3600, 300, PlayState::Paused);
    auto stream = Select();
    // The selection has already asked for a seek to 300 s; the stream is then put to Paused by
    // hand to match the clock.
    stream->SetPlayingState(PlayingState::Paused);
    Control(PlaybackControl::Restart);
    EXPECT_EQ(CountLogged(engine::LogType::Log, "restart - current state playbackmodel=Paused commentary=Paused ViewData=Paused"), 1);
    EXPECT_EQ(stream->GetPlayingState(), PlayingState::Paused);
    EXPECT_EQ(stream->SeekPosition(), 300.0f) << "the seek of the selection's start only";

    // A stream the output stopped while the clock plays starts again, seeking to the clock.
    Send(CommentarySeekCompleteMessage::InstanceOf());
    // The order matters. The clock's change to Playing starts the stream by itself, so the stream
    // is stopped after it; the other way round the clock, not the restart, would have started it.
    // Moving the time to 900 s then tells the restart's seek from the clock's.
    clock->SetPlayState(PlayState::Playing);
    stream->SetPlayingState(PlayingState::Stopped);
    clock->SetCurrentTime(900);
    Control(PlaybackControl::Restart);
    EXPECT_EQ(stream->GetPlayingState(), PlayingState::Playing);
    EXPECT_EQ(stream->SeekPosition(), 900.0f);

    Select(nullptr);
    Control(PlaybackControl::Restart);
    EXPECT_EQ(CountLogged(engine::LogType::Log, "restart - current state playbackmodel=Playing commentary= ViewData="), 1)
        << "an absent stream prints empty";
}

// The model's volume is the settings' volume, brought down to 0 while the selected clip plays or
// the sound is muted. Clip changes fade over several frames; changes of the settings apply within
// the call.
TEST_F(CommentaryPlaybackTest, CommentaryFadesUnderTeamRadioAndFollowsTheVolumeAndMute) {
    Clock(false, 3600, 60, PlayState::Playing);
    Select();
    EXPECT_FLOAT_EQ(model->Volume(), 0.8f) << "the settings' volume from the start";
    auto clip = TeamRadio::TeamRadioDataVO::InstanceOf();
    // Selecting a clip does not lower the volume yet; the clip's own change to Playing does.
    radio->SetSelectedTeamRadio(clip);
    clip->SetPlayingState(PlayingState::Playing);
    // Eight frames are about 0.27 s, in the middle of the fade. With the 15 frames after them,
    // about 0.77 s in all, it has reached 0.
    Frames(8);
    EXPECT_GT(model->Volume(), 0.0f) << "on its way down";
    EXPECT_LT(model->Volume(), 0.8f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(model->Volume(), 0.0f);

    settings->SetCommentaryVolume(0.5f);
    EXPECT_FLOAT_EQ(model->Volume(), 0.5f) << "a new volume applies at once, clip or not";
    settings->SetAudioMuted(true);
    EXPECT_FLOAT_EQ(model->Volume(), 0.0f);
    // The end of the clip would normally bring the volume back up. Here 0.6 s is long enough for
    // that fade, so the 0 that remains comes from the mute.
    clip->SetPlayingState(PlayingState::Paused);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(model->Volume(), 0.0f) << "muted, it stays silent after the clip";
    settings->SetAudioMuted(false);
    EXPECT_FLOAT_EQ(model->Volume(), 0.5f);

    clip->SetPlayingState(PlayingState::Playing);
    Seconds(0.6);
    // Unmuting differs from setting a new volume: the new volume was heard at once even under a
    // clip, while unmuting keeps the silence until the clip ends.
    settings->SetAudioMuted(true);
    settings->SetAudioMuted(false);
    EXPECT_FLOAT_EQ(model->Volume(), 0.0f) << "unmuted under a playing clip: still silent";
    clip->SetPlayingState(PlayingState::Stopped);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(model->Volume(), 0.5f) << "back to the settings' volume";

    // Another capture selected: the old one is no longer heard.
    radio->SetSelectedTeamRadio(TeamRadio::TeamRadioDataVO::InstanceOf());
    // The old clip starts playing after it lost the selection. A fade would be over within 0.6 s,
    // so an unchanged 0.5 shows that its state is no longer followed.
    clip->SetPlayingState(PlayingState::Playing);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(model->Volume(), 0.5f);
}

TEST_F(CommentaryPlaybackTest, TheSwitchTheApplicationsPauseAndAJumpActOnTheStream) {
    Clock(false, 3600, 60, PlayState::Playing);
    auto stream = Select();
    settings->SetCommentaryEnabled(false);
    EXPECT_EQ(stream->GetPlayingState(), PlayingState::Stopped);
    // The stream returns to Playing without a new selection, since the clock is still playing.
    settings->SetCommentaryEnabled(true);
    EXPECT_EQ(stream->GetPlayingState(), PlayingState::Playing);

    // What the application's pause does depends on the platform: on Android the stream is paused,
    // on the Linux player it is stopped. Coming back starts it from either state.
    struct Row {
        engine::RuntimePlatform platform;
        PlayingState paused;
    } rows[] = {{engine::RuntimePlatform::Android, PlayingState::Paused},
                {engine::RuntimePlatform::LinuxPlayer, PlayingState::Stopped}};
    for (const Row& row : rows) {
        // Set before the application pauses, because the platform in force at that moment decides
        // between pausing and stopping.
        engine::Application::SetPlatform(row.platform);
        application->SetState(ApplicationState::Paused);
        EXPECT_EQ(stream->GetPlayingState(), row.paused);
        application->SetState(ApplicationState::Started);
        EXPECT_EQ(stream->GetPlayingState(), PlayingState::Playing) << "the playing clock starts it again";
    }

    // Clears any seek left by the restarts above, so the 1500 below can only come from the jump.
    Send(CommentarySeekCompleteMessage::InstanceOf());
    clock->SetCurrentTime(1500);
    Send(CommentaryPlaybackJumpToSeekPositionMessage::InstanceOf());
    EXPECT_EQ(stream->SeekPosition(), 1500.0f) << "a jump re-seeks a playing replay";
    // Cleared again, so that an empty position after the live jump means no seek was asked for,
    // not that an old one was overwritten.
    Send(CommentarySeekCompleteMessage::InstanceOf());
    session->SetIsLive(true);
    Send(CommentaryPlaybackJumpToSeekPositionMessage::InstanceOf());
    EXPECT_EQ(stream->SeekPosition(), std::nullopt) << "never a live one";
}

// With a real player in the context the whole round trip is covered: the selection reaches the
// output as an address, a play and a seek, and the output's finished seek comes back and clears
// the stream's position.
TEST_F(CommentaryPlaybackTest, TheFootersPlayerSoundsTheSelectionAtTheModelsVolume) {
    auto& object = engine::GameObject::Create("CommentaryPlayer", &context->gameObject());
    // The journal output keeps every call it receives as a line of text, in order, so the test can
    // look for a call and compare positions.
    auto& output = object.AddComponent<audioplayback::JournalOutput>();
    object.AddComponent<CommentaryPlayer>();
    Frames(1);
    Clock(false, 3600, 120, PlayState::Playing);
    auto stream = Select();
    Frames(1);
    EXPECT_FLOAT_EQ(output.Volume(), 0.8f);
    // No frame runs before the check: a new volume passes from the settings through the model to
    // the output within this call.
    settings->SetCommentaryVolume(0.3f);
    EXPECT_FLOAT_EQ(output.Volume(), 0.3f);
    const auto has = [&](const std::string& call) {
        return std::find(output.calls.begin(), output.calls.end(), call) != output.calls.end();
    };
    EXPECT_TRUE(has("Url https://media.test/English.m3u8"));
    EXPECT_TRUE(has("Play"));
    // The seek carries the position with six decimals and then the total duration in whole
    // seconds, here 120 of 3600.
    EXPECT_TRUE(has("Seek 120.000000 3600"));
    EXPECT_EQ(stream->SeekPosition(), std::nullopt) << "the applied seek came back and was cleared";
    clock->SetPlayState(PlayState::Paused);
    EXPECT_EQ(output.calls.back(), "Pause");

    // A stream already playing when a player starts plays on its address at once.
    clock->SetPlayState(PlayState::Playing);
    // The stream is already playing, so no change of state will come to wake this player; it has
    // to read the present selection and state when it starts.
    auto& late = engine::GameObject::Create("LatePlayer", &context->gameObject());
    auto& lateOutput = late.AddComponent<audioplayback::JournalOutput>();
    late.AddComponent<CommentaryPlayer>();
    Frames(1);
    const auto url = std::find(lateOutput.calls.begin(), lateOutput.calls.end(), "Url https://media.test/English.m3u8");
    const auto play = std::find(lateOutput.calls.begin(), lateOutput.calls.end(), "Play");
    // std::find returns end() for a call that is missing. A missing address fails this comparison,
    // but a missing play would pass it, hence the second check.
    EXPECT_LT(url, play) << "the address before the play";
    EXPECT_NE(play, lateOutput.calls.end());
}
