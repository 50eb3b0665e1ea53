/*
 * Drives the playback clock through its controller, by direct calls and by messages, and reads the
 * outcome from the shared playback model. Wall time and engine time are both simulated and advance
 * together, a thirtieth of a second per frame. The tests cover a replay, which runs freely, and a
 * live session, which is held back from the edge of its data. They also cover pausing and
 * scrubbing, the commands that set the clock's span from the feed, and jumps to a lap or
 * qualifying part, which need a filled data store behind the service.
 */
#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/streaming/KeyframeLoadedMessage.h"
#include "feed/streaming/OmbrixService.h"
#include "framework/ContextTestSupport.h"
#include "playback/InitPlaybackModelCommand.h"
#include "playback/PlaybackController.h"
#include "playback/UpdateDeltaTimeCommand.h"
#include "playback/clock/WallClock.h"

namespace {

using namespace frameworktest;
using namespace Korvane;
using engine::DateTime;
using engine::TimeSpan;

constexpr double Frame = 1.0 / 30;

// A root context with the clock's parts, a wall clock the test moves and frames of 1/30 s.
class PlaybackControllerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Captures this fixture, so TearDown must remove the source once the base class is done.
        WallClock::SetSource([this] { return now; });
        MakeContext("Root", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<PlaybackModel>(model);
                t.MapSingleton<SessionModel>(session);
                t.MapSingleton<StreamFeeds::OmbrixService>();
                t.MapSingleton<StreamFeeds::IOmbrixService, StreamFeeds::OmbrixService>();
                t.MapSingleton<PlaybackController>(controller);
            };
            c.commands = [](TestContext& t) {
                t.MapCommand<InitPlaybackModelCommandRequest, InitPlaybackModelCommand>();
                t.MapCommand<UpdateDeltaTimeCommandRequest, UpdateDeltaTimeCommand>();
            };
            dispatcher = &c;
        });
        Frames(1);
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        WallClock::SetSource(nullptr);
    }
    // Frames of wall time and engine time together.
    void Play(int frames) {
        // Both times must move by the same step: the clock follows the wall time, while the
        // engine's step lets its routine run.
        for (int i = 0; i < frames; ++i) {
            now = now + TimeSpan::FromSeconds(Frame);
            loop->Step(Frame);
        }
    }
    void Send(const Messaging::MessagePtr& message) {
        Messaging::SendUsing(message, Controller().Dispatcher);
    }
    PlaybackController& Controller() { return *controller; }
    // A live session with `stored` seconds of data that arrived just now.
    void Live(double stored, bool finished = false) {
        // The live edge is the stored duration plus the wall time since the last update. With the
        // update stamped now it equals the stored seconds, and it then grows by one second per
        // second until new data is stamped.
        session->SetIsLive(true);
        session->SetStatus(finished ? StreamFeeds::SessionStatusStatus::Finished
                                    : StreamFeeds::SessionStatusStatus::Started);
        DateTime first(2026, 5, 1, 13, 0, 0, 0, engine::DateTimeKind::Utc);
        model->SetFirstDeltaTime(first, true).SetLastDeltaTime(first + TimeSpan::FromSeconds(stored), true);
        model->SetDuration(stored).SetLastUpdated(now);
    }

    DateTime now = DateTime(2026, 5, 1, 15, 0, 0);
    TestContext* dispatcher = nullptr;
    std::shared_ptr<PlaybackModel> model = std::make_shared<PlaybackModel>();
    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<PlaybackController> controller = std::make_shared<PlaybackController>();
};

// The loaded keyframe starts the clock. Values outside the data, 99999 and -5, are taken as they
// are, since limits apply to live sessions. Stopping ends the routine and sets the time back to 0.
TEST_F(PlaybackControllerTest, AReplayPlaysWithTheWallClockAndIsNeverClampedOrBuffered) {
    Send(StreamFeeds::KeyframeLoadedMessage::InstanceOf());
    Controller().StartPlayback(); // a second start keeps the one routine
    EXPECT_EQ(model->GetPlayState(), PlayState::Playing);
    Play(30);
    // One second of frames, with two frames allowed because the routine need not advance on the
    // very frame it is started.
    EXPECT_NEAR(model->GetCurrentTime(), 1.0, 2 * Frame);

    Controller().SetCurrentTime(99999);
    EXPECT_EQ(model->GetCurrentTime(), 99999);
    Play(15);
    EXPECT_NEAR(model->GetCurrentTime(), 99999.5, 2 * Frame);
    EXPECT_EQ(model->GetPlayState(), PlayState::Playing);
    Controller().SetCurrentTime(-5);
    EXPECT_EQ(model->GetCurrentTime(), -5);

    Controller().StopPlayback();
    EXPECT_FALSE(Controller().IsRunning());
    EXPECT_EQ(model->GetCurrentTime(), 0);
    EXPECT_EQ(model->GetPlayState(), PlayState::Stopped);
}

// An unfinished session ends four seconds before the edge: 600 - 4 = 596. Once finished there is
// nothing left to wait for, so the full 600 can be reached. A time below 0 becomes 0, and one
// inside the range is kept.
TEST_F(PlaybackControllerTest, ALiveSessionSeekIsClampedToTheLiveEdgeOrTheStoredSpanOnceFinished) {
    struct Case {
        bool finished;
        float seek;
        double expected;
    };
    for (Case c :
         {Case{false, 10000, 596}, Case{false, -5, 0}, Case{false, 100, 100}, Case{true, 10000, 600}}) {
        Live(600, c.finished);
        Controller().SetCurrentTime(c.seek);
        EXPECT_NEAR(model->GetCurrentTime(), c.expected, 1e-3) << c.seek << (c.finished ? " finished" : "");
    }
}

TEST_F(PlaybackControllerTest, ALiveClockBuffersFourSecondsBehindTheEdgeAndResumesByItself) {
    Live(10);
    // The edge starts at 10 s, so the limit is 10 - 4 = 6 and 5.9 is just inside. After one second
    // the clock is at about 6.9 and the limit at 7, so it has not buffered yet.
    Controller().SetCurrentTime(5.9f);
    Controller().StartPlayback();
    std::vector<PlayState> states;
    model->OnPlayStateChanged.AddListener([&](PlayState state) { states.push_back(state); });
    Play(30);
    EXPECT_TRUE(states.empty());
    // The limit drops back to 6 while the clock stands at about 6.9, so it must buffer.
    model->SetLastUpdated(now); // data stored with no later time: the edge falls back to 10 s
    Play(2);
    ASSERT_EQ(states, std::vector<PlayState>{PlayState::Buffering});
    double held = model->GetCurrentTime();
    // Forty frames are about 1.3 s, which lifts the limit to about 7.4. It passes the held 6.9 on
    // the way, and the clock resumes without any call from outside.
    Play(40);
    ASSERT_EQ(states, (std::vector<PlayState>{PlayState::Buffering, PlayState::Playing}));
    EXPECT_GT(model->GetCurrentTime(), held);
    EXPECT_LE(model->GetCurrentTime(), model->DurationToLive() - PlaybackModel::BufferLength() + 2 * Frame);
}

TEST_F(PlaybackControllerTest, ToggleFromAnyStateButPausedPausesAndPlayContinuesFromThePausedTime) {
    // The clock was never started, yet the toggle pauses it: any state other than Paused goes to
    // Paused.
    Controller().TogglePlayPause();
    EXPECT_EQ(model->GetPlayState(), PlayState::Paused);
    Controller().StartPlayback();
    Play(15);
    Controller().TogglePlayPause();
    double paused = model->GetCurrentTime();
    // Two seconds of wall time pass during the pause. After resuming, half a second adds 0.5 and
    // not 2.5, so paused time is not caught up.
    Play(60);
    EXPECT_EQ(model->GetCurrentTime(), paused);
    Controller().TogglePlayPause();
    EXPECT_EQ(model->GetPlayState(), PlayState::Playing);
    Play(15);
    EXPECT_NEAR(model->GetCurrentTime(), paused + 0.5, 2 * Frame);

    Controller().StartScrubbing();
    // The state before scrubbing is remembered, because StopScrubbing goes back to it.
    EXPECT_EQ(model->GetPreviousPlayState(), PlayState::Playing);
    EXPECT_EQ(model->GetPlayState(), PlayState::Scrubbing);
    // Unknown is no state to switch to; the request is ignored and scrubbing goes on.
    Send(SetPlayStateMessage::InstanceOf()->SetPlayState(PlayState::Unknown));
    EXPECT_EQ(model->GetPlayState(), PlayState::Scrubbing);
    Controller().StopScrubbing();
    EXPECT_EQ(model->GetPlayState(), PlayState::Playing);
}

TEST_F(PlaybackControllerTest, ClockCommandsResetTheSpanOnTheKeyframeAndWidenItWithDeltas) {
    DateTime epoch(2026, 5, 1, 13, 0, 0, 0, engine::DateTimeKind::Utc);
    // A first time 100 s before the epoch makes the reset visible: without it the old, earlier
    // value would remain.
    model->SetFirstDeltaTime(epoch - TimeSpan::FromSeconds(100));
    auto noInfo = std::make_shared<StreamFeeds::OmbrixData2>();
    // A keyframe without session information makes the command fail with one logged error. The
    // span is reset before that point, and the clock stays Stopped.
    Send(InitPlaybackModelCommandRequest::InstanceOf()->SetEpoc(epoch)->SetKeyframe(noInfo));
    Frames(1);
    EXPECT_EQ(model->GetFirstDeltaTime(), epoch); // reset even though the command failed
    EXPECT_EQ(model->GetPlayState(), PlayState::Stopped);
    auto keyframe = std::make_shared<StreamFeeds::OmbrixData2>();
    // With session information present, even an empty one, the command succeeds and the clock
    // waits in Buffering.
    keyframe->SessionInfo = std::make_shared<StreamFeeds::SessionInfo>();
    Send(InitPlaybackModelCommandRequest::InstanceOf()->SetEpoc(epoch)->SetKeyframe(keyframe));
    Frames(1);
    EXPECT_EQ(model->GetPlayState(), PlayState::Buffering);

    // The end lies 90 s after the epoch, so the duration becomes 90 and the last time moves with
    // it.
    Send(UpdateDeltaTimeCommandRequest::InstanceOf()->SetEpoch(epoch)->SetEnd(epoch +
                                                                              TimeSpan::FromSeconds(90)));
    Frames(1);
    EXPECT_EQ(model->GetDuration(), 90);
    EXPECT_EQ(model->GetLastDeltaTime(), epoch + TimeSpan::FromSeconds(90));
    EXPECT_EQ(CountLogged(engine::LogType::Error, "holds no session information"), 1);
    EXPECT_EQ(model->GetLastUpdated(), PlaybackModel::DEFAULT_LAST_UPDATED);
}

// A store of the session type whose clock starts at the epoch, with the given topic lines.
std::shared_ptr<StreamFeeds::OmbrixDataProcessor2>
Store(const std::string& type, const std::vector<std::pair<std::string, std::string>>& topics) {
    // The order is fixed: the handlers for the session type must exist before lines are read into
    // them, and the epoch is worked out last, from the lines already read.
    auto processor = StreamFeeds::OmbrixDataProcessor2::InstanceOf();
    processor->BuildFeedHandlers(type);
    processor->GetFeedHandler("ExtrapolatedClock")
        ->Read(R"(00:00:00.000{"Utc":"2026-05-01T13:00:00Z","Remaining":"01:00:00","Extrapolating":false})");
    for (const auto& [topic, lines] : topics)
        processor->GetFeedHandler(topic)->Read(lines);
    processor->InitEpoch();
    return processor;
}

TEST_F(PlaybackControllerTest, ALapOrQualifyingPartJumpSeeksToWhereItBeganAndAnUnknownOneIsIgnored) {
    using Korvane::Application::Data::Accordion::Messages::UpdateCurrentLapAndSessionPartMessage;
    struct Case {
        std::string type;
        std::vector<std::pair<std::string, std::string>> topics;
        int number;
        double expected;
    };
    // The offset of the line that first names a lap is where that lap begins: lap 2 at 00:01:30 is
    // 90 s, lap 3 at 00:03:00 is 180 s.
    const std::string laps = "00:00:00.000{\"CurrentLap\":1,\"TotalLaps\":3}\n"
                             "00:01:30.000{\"CurrentLap\":2}\n00:03:00.000{\"CurrentLap\":3}\n";
    // The session starts twice, at 10 s and at 10 minutes, matching the two qualifying parts
    // below. Part 2 is therefore expected at 600 s.
    const std::string statuses =
        "00:00:05.000{\"Status\":\"Inactive\"}\n00:00:10.000{\"Status\":\"Started\"}\n"
        "00:08:00.000{\"Status\":\"Finished\"}\n00:10:00.000{\"Status\":\"Started\"}\n";
    const std::string parts = "00:00:10.000{\"SessionPart\":1,\"Lines\":{}}\n"
                              "00:10:00.000{\"SessionPart\":2}\n";
    const Case cases[] = {
        {"Race", {{"LapCount", laps}}, 2, 90},
        {"Race", {{"LapCount", laps}}, 3, 180},
        {"Race", {{"LapCount", laps}}, 7, 42},
        {"Qualifying", {{"SessionStatus", statuses}, {"TimingData", parts}}, 1, 10},
        {"Qualifying", {{"SessionStatus", statuses}, {"TimingData", parts}}, 2, 600},
        {"Qualifying", {{"SessionStatus", statuses}, {"TimingData", parts}}, 3, 42},
    };
    for (const Case& c : cases) {
        session->SetSessionType(c.type == "Race" ? StreamFeeds::SessionType::Race
                                                 : StreamFeeds::SessionType::Qualifying);
        // The controller holds the service by its interface, so it is cast back to the concrete
        // class to swap in this case's store.
        std::dynamic_pointer_cast<StreamFeeds::OmbrixService>(Controller().Service)->DataProcessor =
            Store(c.type, c.topics);
        // 42 s is not the start of any lap or part here, so a jump to lap 7 or part 3, which the
        // data does not hold, shows as a time that has not moved.
        Controller().SetCurrentTime(42);
        Send(UpdateCurrentLapAndSessionPartMessage::InstanceOf()->SetLapOrSessionNumber(c.number));
        EXPECT_NEAR(model->GetCurrentTime(), c.expected, 1e-3) << c.type << " " << c.number;
    }
}

} // namespace
