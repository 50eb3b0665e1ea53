// The feed start's first seek: a replay (or an offline live launch) starts 10 s before the session
// did, a live session leaves the clock alone; a failed negotiation or seek fails the start.
#include "feed/negotiation/NegotiateConnectionCommandRequest.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/start/StartFeedCommand.h"
#include "feed/start/StartFeedCommandRequest.h"
#include "feed/streaming/OmbrixService.h"
#include "feed/streaming/UpdateCurrentDeltaCommand.h"
#include "feed/streaming/UpdateCurrentDeltaCommandRequest.h"
#include "framework/ContextTestSupport.h"
#include "framework/Framework.h"
#include "framework/commands/SimpleCommand.h"

namespace {

using namespace frameworktest;
using namespace StreamFeeds;
using Commands::CommandResponsePtr;

// Stands in for the negotiation: answers at once, as the roads do once the store is filled.
class AnsweringNegotiation : public Commands::SimpleCommand {
public:
    static inline bool succeed = true;
    void Execute() override { succeed ? Result() : Failure("Unable to load SessionInfo"); }
};

class StartFeedTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        MakeContext("Application", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<Korvane::PlaybackModel>(clock);
                t.MapSingleton<Korvane::SessionModel>(session);
                t.MapSingleton<OmbrixDataProcessor2>(processor);
                t.MapSingleton<OmbrixService>(service);
                t.MapSingleton<StreamFeeds::IOmbrixService>(service);
                t.MapSingleton<OmbrixModel>();
                t.MapSingleton<OmbrixController>();
            };
            c.commands = [](TestContext& t) {
                t.MapCommand<UpdateCurrentDeltaCommandRequest, UpdateCurrentDeltaCommand>();
                t.MapCommand<StartFeedCommandRequest, StartFeedCommand>();
                t.MapCommand<NegotiateConnectionCommandRequest, AnsweringNegotiation>();
            };
            dispatcher = &c;
        });
        Frames(1);
    }
    // A race whose status lines are given, its clock at the epoch; the clock's first time is the epoch.
    void Store(const std::string& statuses) {
        processor->BuildFeedHandlers("Race");
        processor->GetFeedHandler("ExtrapolatedClock")
            ->Read(
                R"(00:00:00.000{"Utc":"2026-05-01T13:00:00Z","Remaining":"01:00:00","Extrapolating":false})");
        processor->GetFeedHandler("SessionStatus")->Read(statuses);
        processor->InitEpoch();
        clock->SetFirstDeltaTime(processor->Epoc(), true);
    }
    // The answer of a feed start: true for a result that reports success.
    std::optional<bool> Start() {
        std::optional<bool> answer;
        auto request = StartFeedCommandRequest::InstanceOf()->SetSessionInfo(
            std::make_shared<Korvane::ShellSessionInfoDTO>());
        request->SetResponder([&](const CommandResponsePtr& r) { answer = r && r->Success(); },
                              [&](const CommandResponsePtr&) { answer = false; });
        Messaging::SendUsing(request, dispatcher->GetMessageDispatcher());
        Frames(2);
        return answer;
    }

    TestContext* dispatcher = nullptr;
    std::shared_ptr<Korvane::PlaybackModel> clock = std::make_shared<Korvane::PlaybackModel>();
    std::shared_ptr<Korvane::SessionModel> session = std::make_shared<Korvane::SessionModel>();
    std::shared_ptr<OmbrixDataProcessor2> processor = OmbrixDataProcessor2::InstanceOf();
    std::shared_ptr<OmbrixService> service = std::make_shared<OmbrixService>();
};

TEST_F(StartFeedTest, AReplayStartsTenSecondsBeforeTheSessionAndALiveOneLeavesTheClock) {
    struct Case {
        std::string statuses;
        bool live;
        double expected;
    };
    const Case cases[] = {
        {"00:00:01.000{\"Status\":\"Inactive\"}\n00:03:25.000{\"Status\":\"Started\"}\n", false, 195},
        {"00:00:01.000{\"Status\":\"Inactive\"}\n00:00:06.000{\"Status\":\"Started\"}\n", false, 0},
        {"00:00:01.000{\"Status\":\"Started\"}\n00:03:25.000{\"Status\":\"Finished\"}\n", false, 0},
        {"00:00:01.000{\"Status\":\"Inactive\"}\n00:03:25.000{\"Status\":\"Started\"}\n", true, 7},
    };
    for (const Case& c : cases) {
        Store(c.statuses);
        session->SetIsLive(c.live);
        clock->SetCurrentTime(7);
        EXPECT_EQ(Start(), true) << c.statuses;
        EXPECT_NEAR(clock->GetCurrentTime(), c.expected, 1e-6) << c.statuses << (c.live ? " live" : "");
    }
}

TEST_F(StartFeedTest, AFailedNegotiationOrAnEmptyStoreFailsTheStart) {
    AnsweringNegotiation::succeed = false;
    Store("00:00:01.000{\"Status\":\"Started\"}\n");
    EXPECT_EQ(Start(), false);
    AnsweringNegotiation::succeed = true;
    processor->Reset();
    EXPECT_EQ(Start(), false); // no snapshot to seek
}

} // namespace
