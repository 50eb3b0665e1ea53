#include "feed/streaming/OmbrixService.h"
#include "framework/ContextTestSupport.h"
#include "framework/commands/SimpleCommand.h"
#include "model/InitSessionModelCommand.h"
#include "model/SessionController.h"
#include "shell/common/ErrorMessages.h"
#include "shell/common/InitFeedCommandRequest.h"
#include "shell/common/LaunchSessionCommandRequest.h"

namespace {

using namespace frameworktest;
using namespace Korvane;
using StreamFeeds::SessionType;

// Answers the feed start as the test says.
class FeedStart : public SimpleCommand {
public:
    // Static because the context creates the command from its type and the test never holds the
    // instance. SetUp restores both fields, or a failure asked for by one test would reach the
    // next.
    static inline bool succeed = true;
    static inline int calls = 0;
    void Execute() override {
        ++calls;
        if (succeed) return Result();
        FailureWith(std::string("no feed"));
    }
};

struct Heard {
    int fatal = 0;
    std::vector<std::shared_ptr<ShellSessionInfoDTO>> relaunches;
};
// Points at the running test's record. That record lives in the fixture object, so SetUp has to
// set the pointer anew for every test.
Heard* heard = nullptr;

// Counts fatal error messages in place of the application's error display, so a test can tell
// whether a failure was shown.
class Listener : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(HandleFatal))

public:
    void HandleFatal(const FatalErrorMessage&) { ++heard->fatal; }
};

// Takes the place of a real relaunch: it keeps the session description from the request and
// reports success, so nothing is launched a second time.
class RelaunchCommand : public SimpleCommand {
public:
    void Execute() override {
        heard->relaunches.push_back(
            std::dynamic_pointer_cast<LaunchSessionCommandRequest>(Payload())->ShellSessionInfo);
        Result();
    }
};

class SessionControllerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // These resets come before MakeContext, because the commands and the listener mapped there
        // use them.
        heard = &record;
        FeedStart::succeed = true;
        FeedStart::calls = 0;
        context = &MakeContext("Application", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<Quillory::Sprigo::Localisation::LocalisationModel>();
                t.MapSingleton<Quillory::Sprigo::Localisation::LocalisationController>();
                t.MapSingleton<ApplicationStateModel>(state);
                t.MapSingleton<PlaybackModel>(playback);
                t.MapSingleton<StreamFeeds::OmbrixService>();
                t.MapSingleton<StreamFeeds::IOmbrixService, StreamFeeds::OmbrixService>();
                t.MapSingleton<StreamFeeds::OmbrixModel>();
                t.MapSingleton<SessionModel>(model);
                t.MapSingleton<SessionController>(controller);
                t.MapSingleton<Listener>();
            };
            c.commands = [](TestContext& t) {
                t.MapCommand<InitSessionModelCommandRequest, InitSessionModelCommand>();
                t.MapCommand<StreamFeeds::InitFeedCommandRequest, FeedStart>();
                t.MapCommand<LaunchSessionCommandRequest, RelaunchCommand>();
            };
        });
        Frames(1);
    }
    SessionModel& Model() { return *model; }
    SessionController& Controller() { return *controller; }

    std::shared_ptr<SessionModel> model = std::make_shared<SessionModel>();
    std::shared_ptr<SessionController> controller = std::make_shared<SessionController>();
    std::shared_ptr<PlaybackModel> playback = std::make_shared<PlaybackModel>();
    std::shared_ptr<ApplicationStateModel> state = std::make_shared<ApplicationStateModel>();

    // Launches and returns "result" or "fault".
    std::string Launch(std::shared_ptr<ShellSessionInfoDTO> description) {
        // Stays empty if neither responder runs, so an unanswered launch matches neither "result"
        // nor "fault". The responders write to this local by reference, so the launch has to
        // finish within SendUsing; the replaced feed start answers at once, which allows that.
        std::string outcome;
        auto request =
            InitSessionModelCommandRequest::InstanceOf()->SetShellSessionInfo(std::move(description));
        request->SetResponder([&](const CommandResponsePtr&) { outcome = "result"; },
                              [&](const CommandResponsePtr&) { outcome = "fault"; });
        SendUsing(request, context->GetMessageDispatcher());
        return outcome;
    }

    Heard record;
    TestContext* context = nullptr;
};

std::shared_ptr<ShellSessionInfoDTO> LiveDescription() {
    auto dto = std::make_shared<ShellSessionInfoDTO>();
    dto->IsLive = true;
    dto->CircuitName = "Velmora";
    dto->OfficialName = "Grand Prix of Velmora";
    dto->YearImageUrl = "https://content.example/year.png";
    dto->SignalRUrl = "https://feed.example/signalr";
    dto->SignalRQS = "region=eu";
    dto->CdnBaseUrl = "https://feed.example/static/";
    dto->JwtToken = "secret";
    return dto;
}

// Type is the feed's text, not the enum, so tests can vary its spelling: "qualifying" and
// "Practice" are both recognised. An empty number stands for a session without a part.
std::shared_ptr<StreamFeeds::SessionInfo> Info(int key, const char* type, std::optional<int> number) {
    auto info = std::make_shared<StreamFeeds::SessionInfo>();
    info->Key = key;
    info->Type = type;
    info->Number = number;
    info->Name = "Session";
    return info;
}

TEST_F(SessionControllerTest, LaunchFillsTheModelAndStartsTheFeed) {
    // Moves playback away from zero first, so the maximum travelled time of 0 checked below shows
    // that the launch reset it.
    playback->SetCurrentTime(300);
    int liveEvents = 0;
    Model().OnIsLiveChanged.AddListener([&](bool) { ++liveEvents; });
    EXPECT_EQ(Launch(LiveDescription()), "result");
    EXPECT_EQ(FeedStart::calls, 1);
    EXPECT_TRUE(Model().IsLive());
    EXPECT_TRUE(Model().AllowManualRedirect());
    // The launch description has no country of its own; the model's country name comes from
    // CircuitName.
    EXPECT_EQ(Model().CountryName(), "Velmora");
    EXPECT_EQ(Model().OfficialName(), "Grand Prix of Velmora");
    EXPECT_EQ(Model().YearImageUrl, "https://content.example/year.png");
    EXPECT_EQ(Model().PageDataAvailableList().size(), 4u);
    EXPECT_EQ(playback->GetMaxTravelledTime(), 0);
    // The same live flag again raises nothing.
    EXPECT_EQ(Launch(LiveDescription()), "result");
    EXPECT_EQ(liveEvents, 1);
}

// A null description ends in a fault before the feed is asked to start, hence zero calls.
TEST_F(SessionControllerTest, LaunchWithoutDescriptionFailsBeforeTheFeed) {
    EXPECT_EQ(Launch(nullptr), "fault");
    EXPECT_EQ(FeedStart::calls, 0);
}

TEST_F(SessionControllerTest, FailedFeedStartShowsTheErrorUnlessShuttingDown) {
    FeedStart::succeed = false;
    EXPECT_EQ(Launch(LiveDescription()), "fault");
    EXPECT_EQ(record.fatal, 1);
    // While shutting down, the launch still reports its fault to the caller but no fatal error is
    // shown, so the count stays at 1.
    state->SetState(ApplicationState::ShuttingDown);
    EXPECT_EQ(Launch(LiveDescription()), "fault");
    EXPECT_EQ(record.fatal, 1);
}

// The part comes from the qualifying page when there is one: 3 from the page beats 2 from the
// session information. Without that page, the information's number is used, giving "P2" for
// practice.
TEST_F(SessionControllerTest, QualifyingPageWinsOverTheInformationNumber) {
    StreamFeeds::OmbrixData2 snapshot;
    snapshot.SessionInfo = Info(1, "qualifying", 2);
    snapshot.TimingDataQualifying = std::make_shared<StreamFeeds::DriverQualifyingPage>();
    snapshot.TimingDataQualifying->SessionPart = 3;
    Controller().UpdateSession(&snapshot);
    EXPECT_EQ(Model().SessionType(), SessionType::Qualifying);
    EXPECT_EQ(Model().SessionPart(), 3);

    StreamFeeds::OmbrixData2 practice;
    practice.SessionInfo = Info(2, "Practice", 2);
    Controller().UpdateSession(&practice);
    EXPECT_EQ(Model().SessionShortName(), "P2");
    // Zero, a negative number and no number at all are not taken as a part; the 2 set before
    // stays.
    for (std::optional<int> number : {std::optional<int>(0), std::optional<int>(-1), std::optional<int>()}) {
        practice.SessionInfo = Info(2, "Practice", number);
        Controller().UpdateSession(&practice);
        EXPECT_EQ(Model().SessionPart(), 2);
    }
}

TEST_F(SessionControllerTest, StatusTextsReadAsTheirMembers) {
    StreamFeeds::OmbrixData2 snapshot;
    snapshot.SessionStatus = std::make_shared<StreamFeeds::SessionStatus>();
    // Matching ignores case, and unrecognised or empty texts become Unknown. Unknown cases follow
    // known ones on purpose: the old status must be overwritten, not kept.
    for (auto [text, status] : std::vector<std::pair<std::string, SessionStatusStatus>>{
             {"started", SessionStatusStatus::Started},
             {"", SessionStatusStatus::Unknown},
             {"Finalised", SessionStatusStatus::Finalised},
             {"warming", SessionStatusStatus::Unknown}}) {
        snapshot.SessionStatus->Status = text;
        Controller().UpdateSession(&snapshot);
        EXPECT_EQ(Model().Status(), status) << text;
    }
}

// A race has no progress object until the lap count arrives. After that the description is the
// current lap, 12 of 57.
TEST_F(SessionControllerTest, RaceProgressNeedsBothLapCounts) {
    StreamFeeds::OmbrixData2 snapshot;
    snapshot.SessionInfo = Info(1, "Race", std::nullopt);
    Controller().UpdateSession(&snapshot);
    EXPECT_EQ(Model().Progress(), nullptr);

    snapshot.LapCount = std::make_shared<StreamFeeds::LapCount>();
    snapshot.LapCount->CurrentLap = 12;
    snapshot.LapCount->TotalLaps = 57;
    Controller().UpdateSession(&snapshot);
    ASSERT_NE(Model().Progress(), nullptr);
    EXPECT_EQ(Model().Progress()->Description(), "12");
    // No bundles are loaded here: the localised pattern is empty.
    EXPECT_EQ(Model().Progress()->Value(), "");
}

TEST_F(SessionControllerTest, TimedProgressIsInDangerBelowTwoMinutes) {
    StreamFeeds::OmbrixData2 snapshot;
    snapshot.SessionInfo = Info(1, "Qualifying", 1);
    snapshot.ExtrapolatedClock = std::make_shared<StreamFeeds::ExtrapolatedClock>();
    // The limit itself is not in danger: 119.9 seconds is, 120.0 is not. The 120 seconds must come
    // last, because the check after the loop reads the remaining time of that final pass.
    for (auto [seconds, danger] : std::vector<std::pair<double, bool>>{{119.9, true}, {120.0, false}}) {
        snapshot.ExtrapolatedClock->Remaining = engine::TimeSpan::FromSeconds(seconds);
        Controller().UpdateSession(&snapshot);
        ASSERT_NE(Model().Progress(), nullptr);
        EXPECT_EQ(Model().Progress()->IsInDanger(), danger) << seconds;
        EXPECT_EQ(Model().Progress()->Description(), "Q1");
    }
    // A stopped clock shows its remaining time however the playback moves.
    playback->SetCurrentTime(50);
    Controller().UpdateSession(&snapshot);
    EXPECT_EQ(Model().Remaining(), engine::TimeSpan::FromSeconds(120));
}

TEST_F(SessionControllerTest, AnotherLiveSessionRelaunchesOncePerAnnouncement) {
    Launch(LiveDescription());
    auto announce = [&](int key) {
        SendUsing(StreamFeeds::SessionInfoChangedMessage::InstanceOf()->SetSessionInfo(
                      Info(key, "Race", std::nullopt)),
                  context->GetMessageDispatcher());
    };
    // The first announcement after a launch is adopted as the current session, and repeating its
    // key does nothing. Keys 11 and 12 each differ from the current one, and each causes one
    // relaunch.
    announce(10);
    EXPECT_EQ(Model().SessionInfo()->Key, 10);
    announce(10);
    EXPECT_TRUE(record.relaunches.empty());
    announce(11);
    announce(12);
    ASSERT_EQ(record.relaunches.size(), 2u);
    // Refers to the description itself, not to the vector's element. It has to carry the
    // connection values of the original launch, token and query string included, as the
    // announcement brings only session information.
    const auto& relaunch = *record.relaunches[0];
    EXPECT_TRUE(relaunch.IsLive);
    EXPECT_EQ(relaunch.SignalRUrl, "https://feed.example/signalr");
    EXPECT_EQ(relaunch.SignalRQS, "region=eu");
    EXPECT_EQ(relaunch.JwtToken, "secret");
    EXPECT_EQ(relaunch.CdnBaseUrl, "https://feed.example/static/");

    auto replay = LiveDescription();
    // For a session that is not live, the same kind of announcement must not relaunch, so the
    // count stays at 2.
    replay->IsLive = false;
    Launch(replay);
    announce(13);
    EXPECT_EQ(record.relaunches.size(), 2u);
}

} // namespace
