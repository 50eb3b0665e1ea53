// The module driven through its C interface as a host would, with a look inside at the root context.
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "model/SessionModel.h"
#include "shell/ApplicationContext.h"
#include "shell/ShellScenes.h"
#include "shell/bridge/ShellBridge.h"
#include "shell/common/ApplicationConfigModel.h"
#include "shell/common/ApplicationStateModel.h"
#include "shell/error/ReloadSessionCommand.h"
#include "shell/loading/LoaderModel.h"
#include "shell/loading/LoadingViewModel.h"
#include "shell/navigation/NavigationCommands.h"
#include "shell/screen/ScreenModel.h"
#include "shell/state/ApplicationStateMessages.h"
#include "support/LogCapture.h"
#include "tests/shell/ShellHostFixture.h"
#include "timing/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Korvane;
using shelltest::ShellHostTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// These tests take the shell through start-up, launch, pause, shut-down and relaunch, mostly by a
// call to the C interface or a message, then some simulated time, then a look at the state, the
// log and the recorded host calls. Launches are taken up in later frames, so an OK from Call says
// only that the document was accepted. The launch documents carry recognisable secrets that the
// log is searched for. Two groups do without the fixture: a host that destroys its module from a
// callback, and table tests of ShellBridge's handling of launch text.
const std::string Replay =
    R"({"CdnBaseUrl":"https://cdn.example/static/2026/velmora/race","JwtToken":"secret-token"})";
// IsLive is false here, yet the session must come out live: the launch method decides the mode,
// not this field. There is no CdnBaseUrl either, so the content address has to come from
// SignalRUrl.
const std::string Live =
    R"({"IsLive":false,"SignalRUrl":"https://feed.example/signalr","SignalRQS":"k=secret-qs","JwtToken":"secret-token"})";

// A replay launched, then closed through the shut-down.
class ShellRelaunchTest : public ShellHostTest {
protected:
    // Three seconds cover start-up and launch, two the shut-down with its outro. Callers check for
    // ShutDown themselves, because a failed ASSERT in here would not end their test.
    void LaunchAndClose() {
        ASSERT_EQ(Call("LaunchReplayMode", Replay), TIMING_OK);
        Run(3);
        Send(ApplicationShutDownBeginMessage::InstanceOf());
        Run(2);
    }
};

TEST_F(ShellHostTest, StartsUpThroughFourStepsAndTellsTheHostOnce) {
    std::vector<float> progress;
    // The context does not exist right after the module is created. Single frames are run until it
    // appears, so that the listener is in place before the first progress value; a longer run
    // would miss some.
    while (!ShellScenes::Context())
        ASSERT_EQ(timing_run_frame(module, 1.0 / 30), TIMING_OK);
    Context().Get<LoadingViewModel>()->OnProgressChanged.AddListener([&](float p) { progress.push_back(p); });
    Run(3);
    EXPECT_EQ(State(), ApplicationState::Started);
    EXPECT_THAT(hostCalls, ElementsAre("shellBridgeInitialised"));
    // Each of the four steps adds a quarter. Quarters are exact in binary, so comparing the floats
    // for equality works.
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(Logged("Queue START"), 1);
    EXPECT_EQ(Logged("STARTING"), 1);
    EXPECT_EQ(Logged("Loaded 3 templates"), 1);
    EXPECT_EQ(Logged("Loaded 3 pages"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Application");
}

TEST_F(ShellHostTest, AnEarlyLaunchIsHeldAndTheLatestOneStarts) {
    // Nothing has run yet, so both launches arrive before start-up. Each is answered with OK, and
    // the second replaces the first.
    ASSERT_EQ(Call("LaunchReplayMode", R"({"CdnBaseUrl":"https://cdn.example/first"})"), TIMING_OK);
    ASSERT_EQ(Call("LaunchReplayMode", Replay), TIMING_OK);
    Run(3);
    ASSERT_NE(Session()->ShellSessionInfo(), nullptr);
    // The address comes from the second document, with the final slash it lacked.
    EXPECT_EQ(Session()->ShellSessionInfo()->CdnBaseUrl, "https://cdn.example/static/2026/velmora/race/");
    EXPECT_FALSE(Session()->IsLive());
    // One download in all: the replaced launch never began one.
    EXPECT_EQ(Logged("downloading session info from replay 0 0"), 1);
    EXPECT_EQ(Logged("secret-token"), 0);

    // While that session runs another launch is ignored.
    ASSERT_EQ(Call("LaunchLiveMode", Live), TIMING_OK);
    // The call was answered with OK all the same; the launch is turned down in one of these
    // frames, and the host learns nothing of it from the status.
    Run(0.2);
    EXPECT_EQ(Logged("Session already running. Ignoring this launch request."), 1);
    EXPECT_FALSE(Session()->IsLive());
}

TEST_F(ShellHostTest, ALiveLaunchTakesItsContentAddressFromTheHub) {
    ASSERT_EQ(Call("LaunchLiveMode", Live), TIMING_OK);
    Run(3);
    ASSERT_NE(Session()->ShellSessionInfo(), nullptr);
    EXPECT_TRUE(Session()->IsLive());
    EXPECT_EQ(Session()->ShellSessionInfo()->CdnBaseUrl, "https://feed.example/static/");
    EXPECT_EQ(Logged("checking streaming status 0 0"), 1);
    EXPECT_EQ(Logged("secret-token"), 0);
    EXPECT_EQ(Logged("secret-qs"), 0);
}

TEST_F(ShellRelaunchTest, CloseLeadsThroughOutroAndARelaunchStartsUpAgain) {
    LaunchAndClose();
    EXPECT_EQ(State(), ApplicationState::ShutDown);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Outro");
    EXPECT_THAT(hostCalls, ElementsAre("shellBridgeInitialised", "closeEmbeddedApplication"));

    ASSERT_EQ(Call("LaunchReplayMode", Replay), TIMING_OK);
    Run(3);
    EXPECT_EQ(State(), ApplicationState::Started);
    // The relaunch repeats the start-up inside the same module, so this line appears twice, while
    // the host hears of the bridge only the first time. Each of the two launches downloads its
    // session info.
    EXPECT_EQ(Logged("STARTING"), 2);
    EXPECT_EQ(Count("shellBridgeInitialised"), 1);
    EXPECT_EQ(Logged("downloading session info from replay 0 0"), 2);
}

TEST_F(ShellHostTest, ALaunchRefusedInItsStateDoesNotBlockTheNextOne) {
    Run(3);
    Send(ApplicationPauseMessage::InstanceOf()->SetPaused(true));
    ASSERT_EQ(Call("LaunchReplayMode", Replay), TIMING_OK);
    Run(0.2);
    // The refusal is logged when the launch is handled, not returned by the call. SessionLaunched
    // has to stay false afterwards, or the bridge would hold a session that never began.
    EXPECT_EQ(Logged("Launch refused in state Paused"), 1);
    EXPECT_FALSE(ShellScenes::Bridge()->SessionLaunched());

    Send(ApplicationPauseMessage::InstanceOf()->SetPaused(false));
    // Read without a Run in between: the message changes the state before Send returns.
    EXPECT_EQ(State(), ApplicationState::Started);
    ASSERT_EQ(Call("LaunchReplayMode", Replay), TIMING_OK);
    Run(0.2);
    EXPECT_EQ(Logged("downloading session info from replay 0 0"), 1);
}

TEST_F(ShellHostTest, PauseRemembersTheStateBeforeTheFirstPause) {
    Run(3);
    std::vector<ApplicationState> changes;
    // Added after start-up, so the list holds only the changes caused by the messages below.
    Context().Get<ApplicationStateModel>()->StateChanged.AddListener(
        [&](ApplicationState s) { changes.push_back(s); });
    Send(ApplicationPauseMessage::InstanceOf()->SetPaused(false)); // no pause recorded: nothing
    Send(ApplicationPauseMessage::InstanceOf()->SetPaused(true));
    // A repeated pause must not overwrite the remembered state. If it stored Paused, the resume
    // would lead back to Paused instead of Started.
    Send(ApplicationPauseMessage::InstanceOf()->SetPaused(true));
    Send(ApplicationPauseMessage::InstanceOf()->SetPaused(false));
    // Four messages make two changes: the resume without a pause and the second pause raise no
    // event.
    EXPECT_THAT(changes, ElementsAre(ApplicationState::Paused, ApplicationState::Started));
    EXPECT_EQ(Logged("Pausing application from Started state."), 1);
}

TEST_F(ShellHostTest, TheHostsPauseReachesTheApplicationState) {
    Run(3);
    ASSERT_EQ(timing_set_paused(module, 1), TIMING_OK);
    // No frame is run here either: the host's pause takes effect within the call.
    EXPECT_EQ(State(), ApplicationState::Paused);
    EXPECT_EQ(Logged("Application paused -> True."), 1);
    ASSERT_EQ(timing_set_paused(module, 0), TIMING_OK);
    EXPECT_EQ(State(), ApplicationState::Started);
    EXPECT_EQ(Logged("Application paused -> False."), 1);
}

TEST_F(ShellRelaunchTest, AFailedRestartEndsShutDownAndTheNextLaunchStarts) {
    LaunchAndClose();
    ASSERT_EQ(State(), ApplicationState::ShutDown);
    auto config = Context().Get<ApplicationConfigModel>();
    const auto data = config->Data();
    config->SetData(nullptr); // the restart's start-up finds no configuration

    // The launch is accepted as usual; the missing configuration shows only when the restart runs.
    ASSERT_EQ(Call("LaunchReplayMode", Replay), TIMING_OK);
    Run(2);
    // The state has to fall back to ShutDown, because that is where the next launch can restart
    // from.
    EXPECT_EQ(State(), ApplicationState::ShutDown) << "not Started with nothing started";
    EXPECT_EQ(Logged("Restart() start-up failed"), 1);

    config->SetData(data);
    ASSERT_EQ(Call("LaunchReplayMode", Replay), TIMING_OK);
    Run(3);
    EXPECT_EQ(State(), ApplicationState::Started) << "the next launch is taken";
    // Two downloads, from the first and the last launch; the failed restart did not get that far.
    EXPECT_EQ(Logged("downloading session info from replay 0 0"), 2);
}

TEST_F(ShellHostTest, AnOutroThatDoesNotLoadStillAsksTheHostToClose) {
    Run(3);
    engine::SceneManager::ClearRegistry(); // no scene can load, "Outro" among them
    Send(ApplicationShutDownBeginMessage::InstanceOf());
    Run(2);
    EXPECT_EQ(State(), ApplicationState::ShutDown);
    // The host sees the same calls as after a close whose outro loads, so a missing scene cannot
    // leave it waiting.
    EXPECT_THAT(hostCalls, ElementsAre("shellBridgeInitialised", "closeEmbeddedApplication"));
    EXPECT_EQ(Logged("the scene Outro did not load; closing without it"), 1);
}

TEST_F(ShellHostTest, TheFirstNextAndReloadRequestsRunTheirCommands) {
    Run(3);
    EXPECT_NE(Context().Get<LoaderModel>(), nullptr);
    // No launch was sent, so the loader is still in this state after start-up.
    EXPECT_EQ(Context().Get<LoaderModel>()->State(), LoaderState::Initializing);
    auto pages = Context().Get<PagesDataModel>();
    ASSERT_TRUE(pages->HasPages());

    int answers = 0;
    // Success and failure both add to the count, so it tells that a request was answered, not how.
    auto count = [&](const auto& request) {
        // The responder goes on before the request is sent, since an answer can come during the
        // send, as it does for the reload below.
        request->SetResponder([&](const auto&) { ++answers; }, [&](const auto&) { ++answers; });
        Messaging::SendUsing(request, Context().GetMessageDispatcher());
    };
    count(GoToFirstPageCommandRequest::InstanceOf());
    Run(1);
    EXPECT_EQ(Context().Get<PageModel>()->CurrentPage, pages->FirstPage());
    EXPECT_EQ(answers, 1) << "the first page loaded";

    count(GoToNextPageCommandRequest::InstanceOf());
    Run(0.5);
    EXPECT_EQ(Logged("GoToNextPageCommand"), 1) << "the next-page command only logs";
    EXPECT_EQ(answers, 1) << "and does not answer";
    count(ReloadSessionCommandRequest::InstanceOf());
    // Checked without a Run, so the answer must have come within the send.
    EXPECT_EQ(answers, 2) << "a reload without a session fails at once";
}

TEST_F(ShellHostTest, SafeAreaInsetsAreScaledByTheirMultiplier) {
    Run(0.5);
    struct Case {
        const char* document;
        engine::ScreenOrientation orientation;
        Margins expected;
    };
    // Margins are given as top, right, bottom, left. Top 10 and left 1 become 30 and 3, so a
    // multiplier of 0 counts as 3, as does a missing one: right 4 becomes 12. A given 2.5 is used
    // as it is: bottom 2 becomes 5. Keys match in either case, and insets for "Landscape" are
    // found under LandscapeLeft.
    const Case cases[] = {
        {R"({"Orientations":[{"ScreenOrientation":"Portrait","SafeAreaInsets":{"top":10,"left":1}}],"PixelsMultiplier":0})",
         engine::ScreenOrientation::Portrait, Margins(30, 0, 0, 3)},
        {R"({"orientations":[{"screenOrientation":"LandscapeRight","safeAreaInsets":{"Right":4}}]})",
         engine::ScreenOrientation::LandscapeRight, Margins(0, 12, 0, 0)},
        {R"({"Orientations":[{"ScreenOrientation":"Landscape","SafeAreaInsets":{"bottom":2}}],"PixelsMultiplier":2.5})",
         engine::ScreenOrientation::LandscapeLeft, Margins(0, 0, 5, 0)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Call("SetSafeAreaInsets", c.document), TIMING_OK) << c.document;
        // The call only queues the document; the model has the insets after some frames.
        Run(0.1);
        EXPECT_EQ(Context().Get<ScreenModel>()->GetSafeArea(c.orientation), c.expected) << c.document;
    }
    // Margins given as an array fail the whole document: refused before it is queued.
    EXPECT_EQ(Call("SetSafeAreaInsets",
                   R"({"Orientations":[{"ScreenOrientation":"Portrait","SafeAreaInsets":[1,2,3,4]}]})"),
              TIMING_ERROR_INVALID_ARGUMENT);
}

TEST_F(ShellHostTest, TheHostSetsTheScreenDensityAndTurnsTheScreen) {
    Run(0.1);
    struct Case {
        float dpi;
        timing_orientation orientation;
        timing_status status;
        float expectedDpi;
        int width, height;
    };
    // The cases build on each other, so their order matters. A dpi of 0 keeps the earlier density
    // and UNCHANGED the earlier orientation: the second case stays at 480 and portrait, the fourth
    // turns the screen but stays at 160. A refused call changes neither value, even if one of them
    // is valid: -1 with portrait does not turn the screen, and 96 with orientation 3 leaves the
    // density at 160.
    const Case cases[] = {
        {480, TIMING_ORIENTATION_PORTRAIT, TIMING_OK, 480, 720, 1280},
        {0, TIMING_ORIENTATION_UNCHANGED, TIMING_OK, 480, 720, 1280},
        {160, TIMING_ORIENTATION_PORTRAIT, TIMING_OK, 160, 720, 1280},
        {0, TIMING_ORIENTATION_LANDSCAPE, TIMING_OK, 160, 1280, 720},
        {-1, TIMING_ORIENTATION_PORTRAIT, TIMING_ERROR_INVALID_ARGUMENT, 160, 1280, 720},
        {96, static_cast<timing_orientation>(3), TIMING_ERROR_INVALID_ARGUMENT, 160, 1280, 720},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timing_set_screen(module, c.dpi, c.orientation), c.status) << c.dpi;
        Run(0.1);
        EXPECT_EQ(engine::Screen::dpi(), c.expectedDpi) << c.dpi;
        EXPECT_EQ(engine::Screen::width(), c.width) << c.dpi;
        EXPECT_EQ(engine::Screen::height(), c.height) << c.dpi;
    }
}

namespace {

// A host that destroys the module from inside its callback, and tries to run a frame there first.
struct DestroyingHost {
    // Filled in by timing_create and not cleared after the destroy, so the test can try a call on
    // the dead handle.
    timing_module* module = nullptr;
    // This status and the next start at values the test does not expect, so a callback that never
    // came would fail the checks.
    timing_status nestedRun = TIMING_OK;
    timing_status destroyed = TIMING_ERROR_INTERNAL;
    int calls = 0;

    static void OnCall(void* self, const char* method, const char*) {
        auto& host = *static_cast<DestroyingHost*>(self);
        if (std::string(method) == "logAnalytics") return; // the loading page reports its progress
        ++host.calls;
        if (std::string(method) != "shellBridgeInitialised") return;
        // The nested frame has to be tried before the destroy. Afterwards a bad state could simply
        // mean that the handle is dead.
        host.nestedRun = timing_run_frame(host.module, 1.0 / 30);
        // The destroy is answered with OK at once, although the run that made this callback is
        // still on the stack and has to return through the module.
        host.destroyed = timing_destroy(host.module);
    }
};

} // namespace

TEST(ShellHostReentrancy, DestroyFromACallbackFreesTheModuleWhenTheRunReturns) {
    // The destroy is met once within a single frame's call and once in the middle of a long run.
    for (const bool framewise : {false, true}) {
        DestroyingHost host;
        ASSERT_EQ(
            timing_create(640, 360, TIMING_CLOCK_SIMULATED, &DestroyingHost::OnCall, &host, &host.module),
            TIMING_OK);
        timing_status run = TIMING_OK;
        if (framewise) {
            // At most 300 frames of 1/30 s, ten simulated seconds. The loop ends with the frame
            // that destroyed the module, since another one would meet a dead handle and spoil the
            // status.
            for (int frame = 0; frame < 300 && host.destroyed != TIMING_OK && run == TIMING_OK; ++frame)
                run = timing_run_frame(host.module, 1.0 / 30);
        } else {
            // The destroy comes during start-up, long before the 60 seconds are over; the run must
            // end early and still return OK.
            run = timing_run_for(host.module, 60);
        }
        EXPECT_EQ(run, TIMING_OK) << "framewise " << framewise;
        EXPECT_EQ(host.destroyed, TIMING_OK);
        EXPECT_EQ(host.nestedRun, TIMING_ERROR_BAD_STATE) << "no frame inside a frame";
        // Only the bridge's call counts here: after the destroy the host must hear nothing more
        // than analytics.
        EXPECT_EQ(host.calls, 1);
        EXPECT_EQ(timing_call(host.module, "SetTargetFPS", "30"), TIMING_ERROR_BAD_STATE)
            << "the handle is dead";
        EXPECT_EQ(ShellScenes::Context(), nullptr) << "the module is gone";
        timing_module* next = nullptr;
        ASSERT_EQ(timing_create(640, 360, TIMING_CLOCK_SIMULATED, nullptr, nullptr, &next), TIMING_OK)
            << "a new module can start";
        EXPECT_EQ(timing_destroy(next), TIMING_OK);
    }
}

TEST(ShellBridgeTest, LaunchTextIsLoggedWithItsSecretsMasked) {
    struct Case {
        std::string document, expected;
    };
    // Key names match in either case and keep their spelling. In SignalRQS each value is masked
    // and its name kept, so a=1&b=2 becomes a=***&b=***, while "flag" has no equals sign and
    // stays. Text that is no JSON object is not repeated, as it might hold a secret: the log gets
    // only its length, 21 bytes here.
    const Case cases[] = {
        {R"({"JwtToken":"abc","SignalRQS":"a=1&b=2"})",
         R"({"JwtToken":"********","SignalRQS":"a=***&b=***"})"},
        {R"({"jwttoken":"x"})", R"({"jwttoken":"********"})"},
        {R"({"SignalRQS":"flag"})", R"({"SignalRQS":"flag"})"},
        {R"(not json with a token)", "<launch document of 21 bytes that is no JSON object>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellBridge::MaskedLaunchText(c.document), c.expected) << c.document;
}

TEST(ShellBridgeTest, LaunchDescriptionsArePreparedForTheirMode) {
    struct Case {
        std::string document;
        bool live;
        const char* cdn; // nullptr: refused
    };
    // In live mode the hub address wins over a CdnBaseUrl given beside it. In replay mode a
    // missing final slash is added and an existing one is not doubled. Unknown keys such as Extra
    // are ignored, but a known key of the wrong type (IsLive "yes", CdnBaseUrl 5) refuses the
    // whole document, as do an empty address, an empty text and null.
    const Case cases[] = {
        {R"({"SignalRUrl":"https://h/signalr","CdnBaseUrl":"https://other/"})", true, "https://h/static/"},
        {R"({"CdnBaseUrl":"https://cdn/static/s"})", false, "https://cdn/static/s/"},
        {R"({"cdnbaseurl":"https://cdn/","Extra":5})", false, "https://cdn/"},
        {R"({"CdnBaseUrl":"https://cdn/","IsLive":"yes"})", false, nullptr},
        {R"({"SignalRUrl":""})", true, nullptr},
        {R"({"CdnBaseUrl":""})", false, nullptr},
        {R"({"CdnBaseUrl":5})", false, nullptr},
        {"", false, nullptr},
        {"null", false, nullptr},
    };
    for (const Case& c : cases) {
        // New for each case, so that a reason left by an earlier refusal cannot pass for this
        // one's.
        std::string reason;
        auto dto = ShellBridge::PrepareLaunch(c.document, c.live, reason);
        if (!c.cdn) {
            EXPECT_EQ(dto, nullptr) << c.document;
            EXPECT_FALSE(reason.empty()) << c.document;
            continue;
        }
        ASSERT_NE(dto, nullptr) << c.document << ": " << reason;
        EXPECT_EQ(dto->CdnBaseUrl, c.cdn);
        // The mode passed in ends up in the result; none of the accepted documents states IsLive.
        EXPECT_EQ(dto->IsLive, c.live);
    }
}

} // namespace
