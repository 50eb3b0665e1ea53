// The feed start end to end: the module launched headless against timing-server on a loopback port,
// for a replay over http and file://, a live session with the stream available or offline, a
// dropped connection, a shut-down during the download and failing servers.
#include "ConnectionTestSupport.h"
#include "engine/core/Time.h"
#include "engine/core/Uri.h"
#include "feed/handler/FeedHandlerFactory.h"
#include "feed/signalr/SignalRService2.h"
#include "framework/Framework.h"
#include "playback/PlaybackController.h"
#include "shell/common/ApplicationStateModel.h"
#include "shell/state/ApplicationStateMessages.h"

#include <gmock/gmock.h>

namespace {

using namespace connectiontest;
using engine::LogType;
using Korvane::PlayState;

// The expected counts come from the same factory list the feed is built from, so a topic added
// there needs no change in these tests.
std::size_t RaceTopics() {
    return FeedHandler::FeedHandlerFactory::GetFeedTypes("Race").size();
}

class FeedStartTest : public ModuleTest {
protected:
    // Lines holding each part, in this order (others may come between).
    void ExpectInOrder(const std::vector<std::string>& parts) {
        // One pass over the log in which a line can match at most one part. For parts A, B the
        // lines B, A, B pass, while B, A stop at 1 and report B as missing. Two parts found in the
        // same line would therefore need two such lines.
        std::size_t next = 0;
        for (const auto& line : log.lines)
            if (next < parts.size() && line.text.find(parts[next]) != std::string::npos) ++next;
        EXPECT_EQ(next, parts.size()) << "missing: " << (next < parts.size() ? parts[next] : "");
    }
    void ExpectACutTopicResumesAndAnOversizedOneIsRefused(double headDelay);
};

TEST_F(FeedStartTest, AReplayDownloadsEveryTopicAndPlaysFromTenSecondsBeforeTheStart) {
    // One server stays up for both cases, so the request checks after the loop cover the two
    // launches together.
    Serve(Options());
    struct Case {
        std::string name, address;
    };
    const Case cases[] = {
        {"http", Base() + "/static/" + GeneratedRace::Get().sessionPath},
        {"file", engine::Uri::FromFilePath(GeneratedRace::Get().Folder().string()).AbsoluteUri()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!module) {
            ASSERT_EQ(timing_create(1280, 720, TIMING_CLOCK_SIMULATED, nullptr, nullptr, &module), TIMING_OK);
        }
        // The log is carried over from one launch to the next; without clearing it, the second
        // case could pass on lines the first one wrote.
        log.Clear();
        Launch(false, c.address);
        ASSERT_TRUE(PumpUntil([&] {
            auto clock = Get<Korvane::PlaybackModel>();
            return Current() && clock && clock->GetPlayState() == PlayState::Playing;
        })) << Tail();
        auto clock = Get<Korvane::PlaybackModel>();
        // A start at 205 s must put the clock between 195 and 225, the 30 s leaving room for
        // playback during the pumped frames. The start has to lie beyond 10 s, as an earlier one
        // would put the expected time below zero.
        const double start = Get<StreamFeeds::OmbrixService>()->GetStartTime().TotalSeconds();
        EXPECT_GT(start, 10);
        EXPECT_GE(clock->GetCurrentTime(), start - 10);
        EXPECT_LT(clock->GetCurrentTime(), start - 10 + 30);
        // The clock moves, and a later time brings another snapshot.
        const double playing = clock->GetCurrentTime();
        ASSERT_TRUE(PumpUntil([&] { return clock->GetCurrentTime() > playing + 0.2; }, 5));
        const auto first = Current();
        Get<Korvane::PlaybackController>()->SetCurrentTime(static_cast<float>(start + 120));
        ASSERT_TRUE(PumpUntil([&] { return Current() != first; }, 5));
        EXPECT_EQ(Processor()->Handlers().size(), RaceTopics());
        for (const auto& handler : Processor()->Handlers())
            EXPECT_GT(handler->Frames(), 0) << handler->FeedName();
        ExpectInOrder({"downloading session info from replay 0 0",
                       "SessionInfo.json?rnd=", "Load archive status: Complete 1 0", "Getting file sizes 0 0",
                       "Download session: Heartbeat 0 ", "Download session: DriverRacePage",
                       "Download session: Complete. 1 ", "loading scene RaceSessionPage"});
        EXPECT_FALSE(log.Contains("Download session: Complete. 1 0")); // the sizes were summed
        EXPECT_EQ(Get<Korvane::SessionModel>()->SessionInfo()->Path, c.address);
        ASSERT_EQ(timing_destroy(module), TIMING_OK);
        module = nullptr;
    }
    // Exactly one size request per topic over both cases: the http launch accounts for them all,
    // so the file launch must not have asked the server for sizes.
    EXPECT_EQ(Requests("HEAD", ".jsonStream"), static_cast<int>(RaceTopics()));
    for (const auto& request : server->Requests())
        if (request.path.ends_with("Status.json") || request.path.ends_with("SessionInfo.json")) {
            EXPECT_TRUE(request.query.starts_with("rnd=")) << request.path;
        }
}

TEST_F(FeedStartTest, ALiveSessionSubscribesEveryTopicStoresDeltasAndResumesAfterADrop) {
    auto options = Options();
    // Faults are part of the options handed to Serve, so they have to be set before it.
    options.faults.dropAfter = 2;
    Serve(options);
    Launch(true, Base() + "/signalr");
    // The keyframe counts as one frame, so more than one means that a delta has been stored too.
    ASSERT_TRUE(PumpUntil([&] { return Frames("TimingData") > 1; }));
    EXPECT_TRUE(Get<Korvane::SessionModel>()->IsLive());
    EXPECT_EQ(Get<StreamFeeds::SignalRService2>()->Channels().size(), RaceTopics());
    EXPECT_THAT(Get<Korvane::PlaybackModel>()->GetPlayState(),
                ::testing::AnyOf(PlayState::Buffering, PlayState::Playing));
    // The launch address was the hub's, yet the session's path must point at the static content
    // folder.
    EXPECT_EQ(Get<Korvane::SessionModel>()->SessionInfo()->Path,
              Base() + "/static/" + GeneratedRace::Get().sessionPath);
    // The deltas' times agree with the keyframe's clock, and the clock stays behind the live edge.
    auto service = Get<StreamFeeds::OmbrixService>();
    EXPECT_LT((service->End() - service->Epoch()).TotalSeconds(), 3600);
    auto clock = Get<Korvane::PlaybackModel>();
    // The clock keeps a buffer's length behind the live edge, give or take 0.1 s: with the edge at
    // 100 s and a buffer of, say, 5 s, it may stand at 95.1 at most.
    EXPECT_LE(clock->GetCurrentTime(),
              clock->DurationToLive() - Korvane::PlaybackModel::BufferLength() + 0.1);

    // The hub client resumes from its cursor at once: no fresh connection, no second keyframe.
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("SignalR: reconnecting"); }, 10));
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("oldState = Reconnecting newState = Connected"); }, 10))
        << Tail();
    // The count is taken after the reconnect so that earlier frames don't help: from 12, the wait
    // ends at 14.
    const int afterReconnect = Frames("TimingData");
    // A few more deltas on the resumed connection: no new connection, no second keyframe meanwhile.
    ASSERT_TRUE(PumpUntil([&] { return Frames("TimingData") > afterReconnect + 1; }, 10));
    // The log has not been cleared since the launch, so a count of 1 is the first connection
    // alone, and the drop must not have made another.
    EXPECT_EQ(log.Count(LogType::Log, "Creating a SignalR connection"), 1);
    EXPECT_FALSE(log.Contains("reconnecting in 5 s"));
    EXPECT_FALSE(log.Contains("Keyframes being processed again"));
    EXPECT_EQ(Requests("GET", "/signalr/reconnect"), 1);
    EXPECT_EQ(Get<StreamFeeds::SignalRService2>()->Channels().size(), RaceTopics());
}

// Launched as live, but the offline status turns the session into a replay. It is built from the
// keyframe files alone, hence no stream download and exactly one frame in each handler.
TEST_F(FeedStartTest, AnOfflineStreamLoadsTheKeyframeFilesAsAReplay) {
    auto options = Options();
    options.streamingStatus = "Offline";
    Serve(options);
    Launch(true, Base() + "/signalr");
    ASSERT_TRUE(
        PumpUntil([&] { return Current() != nullptr && log.Contains("Download session: Complete."); }));
    EXPECT_FALSE(Get<Korvane::SessionModel>()->IsLive());
    EXPECT_EQ(Requests("GET", ".jsonStream"), 0);
    for (const auto& handler : Processor()->Handlers())
        EXPECT_EQ(handler->Frames(), 1) << handler->FeedName();
    EXPECT_EQ(Get<Korvane::SessionModel>()->SessionInfo()->Path,
              Base() + "/static/" + GeneratedRace::Get().sessionPath);
}

TEST_F(FeedStartTest, AShutDownDuringTheDownloadCancelsWithoutTheErrorScene) {
    Serve(Options());
    Launch(false, Base() + "/static/" + GeneratedRace::Get().sessionPath);
    // This line is logged before the topics are downloaded, so the shut-down arrives while the
    // download still has work to cancel.
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("Getting file sizes"); }));
    Messaging::SendUsing(Korvane::ApplicationShutDownBeginMessage::InstanceOf(),
                         Context()->GetMessageDispatcher());
    // Until the cancel is through, then three seconds of the module's frames for a late error scene.
    bool error = false;
    // The flag latches, so an error scene that shows for a single frame and is then replaced still
    // fails the test.
    ASSERT_TRUE(PumpUntil([&] {
        error = error || Scene() == "Error";
        return log.Contains("Connection cancelled.") &&
               Get<Korvane::ApplicationStateModel>()->State() == Korvane::ApplicationState::ShutDown;
    })) << Tail();
    int frames = 0;
    // The condition counts its own calls and turns true on the 91st, so the pumping ends by number
    // of frames and its result needs no check.
    PumpUntil([&] {
        error = error || Scene() == "Error";
        return ++frames > 90;
    });
    EXPECT_EQ(log.Count(LogType::Warning, "Connection cancelled."), 1);
    EXPECT_FALSE(error);
    EXPECT_FALSE(log.Contains("Download session: Complete."));
    EXPECT_EQ(Get<Korvane::ApplicationStateModel>()->State(), Korvane::ApplicationState::ShutDown);
}

// A topic cut part-way is asked for again from where it stopped; one that brings far more than its
// announced size is refused by name and not asked for again, also when it arrives before its size.
TEST_F(FeedStartTest, ACutTopicResumesWithARangeAndAnOversizedOneIsRefused) {
    for (const double headDelay : {0.0, 0.5}) {
        SCOPED_TRACE(headDelay);
        if (!module) {
            ASSERT_EQ(timing_create(1280, 720, TIMING_CLOCK_SIMULATED, nullptr, nullptr, &module), TIMING_OK);
        }
        log.Clear();
        // An ASSERT that fails in the helper returns from the helper alone, so the module is still
        // destroyed and the server reset before the next delay is tried.
        ExpectACutTopicResumesAndAnOversizedOneIsRefused(headDelay);
        ASSERT_EQ(timing_destroy(module), TIMING_OK);
        module = nullptr;
        server.reset();
    }
}

// Both faults go into one launch but on different topics, so the log lines, requests and frames of
// each can be told apart. The page must still load, although one topic ends up without data.
void FeedStartTest::ExpectACutTopicResumesAndAnOversizedOneIsRefused(double headDelay) {
    auto options = Options();
    options.faults.truncatedTopic = "TimingData";
    // Only the first answer is cut, so the second request can complete the topic; that is why
    // exactly two GETs are expected below.
    options.faults.truncatedTimes = 1;
    options.faults.oversizedTopic = "Position.z";
    options.faults.headDelay = headDelay;
    Serve(options);
    Launch(false, Base() + "/static/" + GeneratedRace::Get().sessionPath);
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("loading scene RaceSessionPage"); })) << Tail();

    EXPECT_EQ(log.Count(LogType::Warning, "TimingData.jsonStream was cut or failed"), 1);
    EXPECT_FALSE(log.Contains("TimingData.jsonStream could not be downloaded"));
    EXPECT_EQ(Requests("GET", "TimingData.jsonStream"), 2);
    // The expected frame count is read from the served file itself. A resume from the wrong place
    // would lose or repeat lines and miss this number. getline strips the newline but leaves a
    // carriage return, so a blank line may read as "\r" and is not counted.
    std::ifstream file(GeneratedRace::Get().Folder() / "TimingData.jsonStream");
    int lines = 0;
    for (std::string line; std::getline(file, line);)
        lines += !line.empty() && line != "\r";
    EXPECT_EQ(Frames("TimingData"), lines);

    EXPECT_TRUE(log.Contains(
        "Position.z.jsonStream could not be downloaded (response larger than allowed); the topic is skipped"))
        << Tail();
    // A single request shows there was no retry, and zero frames show that nothing of the refused
    // body was stored.
    EXPECT_EQ(Requests("GET", "Position.z.jsonStream"), 1);
    EXPECT_EQ(Frames("Position.z"), 0);
}

// Failing servers: each run ends on the error scene, with the fault skipped and logged, or retrying
// with every attempt bounded in time until the user closes.
TEST_F(FeedStartTest, FailingServersEndOnTheErrorPathOrALoggedSkip) {
    enum class Ending { ErrorScene, Skipped, Retrying };
    // One run: the fault is applied to the server options, live picks the hub or the static folder
    // as address, and the logged text must appear whatever the ending.
    struct Case {
        std::string name;
        bool live;
        std::function<void(TimingServer::ServerOptions&)> fault;
        Ending ending;
        std::string logged;
        std::function<std::string(const std::string& base)> address = nullptr; // else the server's
        // With -1 the count is not checked; 0 means the launch must fail before it connects, and 1
        // that a refusal or a timeout is not tried again.
        int hubAttempts = -1; // the attempts to take the session information over the hub, when checked
    };
    // Cuts after the last colon, which is the one before the port, and keeps it: a base ending in
    // "host:8080" becomes "host:/signalr".
    const auto emptyPort = [](const std::string& base) {
        return base.substr(0, base.rfind(':') + 1) + "/signalr";
    };
    const auto missingFolder = [](const std::string&) {
        return engine::Uri::FromFilePath((GeneratedRace::Get().root / "no-such-session").string()).AbsoluteUri() +
               "/";
    };
    const Case cases[] = {
        {"404 topic", false, [](auto& o) { o.faults.missingTopic = "TrackStatus"; }, Ending::Skipped,
         "TrackStatus.jsonStream could not be downloaded"},
        {"truncated body", false, [](auto& o) { o.faults.truncatedTopic = "TimingData"; }, Ending::Skipped,
         "TimingData.jsonStream could not be downloaded"},
        {"corrupt frame", true, [](auto& o) { o.faults.malformedFrame = true; }, Ending::Skipped,
         "a malformed frame from the hub was skipped"},
        {"unknown streaming status", true, [](auto& o) { o.streamingStatus = "Unknown"; }, Ending::ErrorScene,
         "Unable to load StreamingStatus"},
        {"401 at start", true, [](auto& o) { o.faults.unauthorizedStart = true; }, Ending::ErrorScene,
         "negotiation failed: access refused", nullptr, 1},
        {"hub never answers Subscribe", true, [](auto& o) { o.faults.subscribeNever = true; },
         Ending::ErrorScene, "negotiation failed: no answer from the streaming hub within 60 s", nullptr, 1},
        {"content server never answers", false, [](auto& o) { o.faults.silentContent = true; },
         Ending::ErrorScene, "negotiation failed: no answer from the content server within 60 s"},
        {"empty port in the hub address", true, [](auto&) {}, Ending::ErrorScene,
         "has an empty port", emptyPort, 0},
        {"missing local session folder", false, [](auto&) {}, Ending::ErrorScene, "does not exist",
         missingFolder},
        {"never answers", true,
         [](auto& o) {
             // The short connect limit lets an attempt be given up early, so the second attempt
             // that the Retrying ending waits for comes within its bound.
             o.faults.silent = true;
             o.transportConnectTimeout = 0.2;
         },
         Ending::Retrying, "the transport did not initialise in time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!module) {
            ASSERT_EQ(timing_create(1280, 720, TIMING_CLOCK_SIMULATED, nullptr, nullptr, &module), TIMING_OK);
        }
        log.Clear();
        auto options = Options();
        c.fault(options);
        Serve(options);
        // Built after Serve, since Base() is the running server's address. A case's own address
        // comes first, then the hub for a live launch, then the static session folder.
        const std::string address = c.address ? c.address(Base())
                                    : c.live  ? Base() + "/signalr"
                                              : Base() + "/static/" + GeneratedRace::Get().sessionPath;
        Launch(c.live, address);
        switch (c.ending) {
        // A 60 s limit passes in 180 frames of a third of a second, against 1800 at thirty frames
        // a second.
        case Ending::ErrorScene:
            // Long frames: a bound in the module's time passes in a fraction of it.
            EXPECT_TRUE(PumpUntil([&] { return Scene() == "Error"; }, 40, 1.0 / 3)) << Tail();
            // The error scene has to come from the case's own fault; a 404 here would mean the
            // launch asked for something the server does not have.
            EXPECT_FALSE(log.Contains("HTTP status 404")) << Tail();
            break;
        case Ending::Skipped:
            // Both lines are needed: the fault was noticed, and the session page was loaded in
            // spite of it.
            EXPECT_TRUE(PumpUntil([&] {
                return log.Contains(c.logged) && log.Contains("loading scene RaceSessionPage");
            })) << Tail();
            EXPECT_NE(Scene(), "Error");
            break;
        case Ending::Retrying:
            // A second connecting line shows that the first attempt was given up and another
            // begun. This state has no end of its own, so the shut-down message closes it, and the
            // cancel must come through promptly even in the middle of an attempt.
            EXPECT_TRUE(
                PumpUntil([&] { return log.Count(LogType::Log, "Connecting to SignalR...") >= 2; }, 30))
                << Tail();
            Messaging::SendUsing(Korvane::ApplicationShutDownBeginMessage::InstanceOf(),
                                 Context()->GetMessageDispatcher());
            EXPECT_TRUE(PumpUntil([&] { return log.Contains("Connection cancelled."); }, 5)) << Tail();
            break;
        }
        EXPECT_TRUE(log.Contains(c.logged)) << Tail();
        // Checked once the ending is reached, so an unwanted retry made before the error scene is
        // counted as well.
        if (c.hubAttempts >= 0) {
            EXPECT_EQ(log.Count(LogType::Log, "Connecting to SignalR..."), c.hubAttempts);
        }
        ASSERT_EQ(timing_destroy(module), TIMING_OK);
        module = nullptr;
        server.reset();
    }
}

} // namespace
