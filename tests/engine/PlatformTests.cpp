/*
 * Checks the engine's dealings with its surroundings: screen shape, language, pausing, opening
 * links, network state and messages to and from the host. The tests set a value or send a request
 * through static calls on Screen, Application or HostActivity, then read back the value, the
 * recorded calls, the log or the Probe events. Host messages are the one part here that needs a
 * stepped frame, since they are delivered by the loop and not by the sending call.
 */
#include "EngineTestSupport.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/Screen.h"

#include <thread>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class PlatformTest : public EngineTest {};

TEST_F(PlatformTest, FixedOrientationTurnsAScreenOfTheOtherShape) {
    Screen::SetResolution(1080, 1920);
    // Fits the tall shape, covering 100 to 1800 of 1920 rows. It would not fit the turned screen,
    // so the full 1920 by 1080 area is expected afterwards.
    Screen::SetSafeArea(Rect(0, 100, 1080, 1700));
    Screen::SetOrientation(ScreenOrientation::Landscape);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
    // Landscape reads back as LandscapeLeft, the same value that the text "Landscape" parses to in
    // the next test.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // The screen is already wide, so going to the other landscape side must not swap width and
    // height again.
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::width(), 1920);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::AutoRotation);
}

TEST_F(PlatformTest, OrientationTextsParseByExactNameOrNumber) {
    const std::pair<const char*, std::optional<ScreenOrientation>> cases[] = {
        {"Portrait", ScreenOrientation::Portrait},
        {"Landscape", ScreenOrientation::LandscapeLeft},
        {"LandscapeRight", ScreenOrientation::LandscapeRight},
        {"5", ScreenOrientation::AutoRotation},
        {"portrait", std::nullopt},
        {"", std::nullopt},
        {"3x", std::nullopt},
    };
    // The rejected texts are near misses: wrong case, empty, and a digit followed by a letter. A
    // parser that stopped at the first non-digit would wrongly accept the last one.
    for (auto& [text, expected] : cases)
        EXPECT_EQ(ParseScreenOrientation(text), expected) << text;
    EXPECT_EQ(ToString(ScreenOrientation::PortraitUpsideDown), "PortraitUpsideDown");
}

TEST_F(PlatformTest, PauseChangeReachesComponentsOnce) {
    GameObject::Create("Root").AddComponent<Probe>(events);
    events.clear();
    Application::SetPaused(true);
    // The state is already paused, so this call must send nothing; only a change is passed on.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_THAT(events, ElementsAre("P.Pause(true)", "P.Pause(false)"));
}

TEST_F(PlatformTest, OpenedUrlsAreRecordedAndGoToTheInstalledOpener) {
    std::vector<std::string> opened;
    Application::OpenURL("https://example.org/help");
    // Installed after the first link was opened, so the opener sees just the second one while
    // openedURLs lists both.
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // The part after the semicolon must arrive in the record and at the opener unchanged, within
    // one string.
    Application::OpenURL("https://example.org/live; rm -rf /");
    EXPECT_THAT(Application::openedURLs(),
                ElementsAre("https://example.org/help", "https://example.org/live; rm -rf /"));
    EXPECT_THAT(opened, ElementsAre("https://example.org/live; rm -rf /"));
    EXPECT_TRUE(Logged(LogType::Log, "OpenURL https://example.org/help"));
}

TEST_F(PlatformTest, LocaleNamesGiveTheSystemLanguage) {
    EXPECT_EQ(LanguageOfLocale("de_DE.UTF-8"), SystemLanguage::German);
    EXPECT_EQ(LanguageOfLocale("es"), SystemLanguage::Spanish);
    EXPECT_EQ(LanguageOfLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("C"), SystemLanguage::Unknown);
    Application::SetSystemLanguage(SystemLanguage::English);
    EXPECT_EQ(ToString(Application::systemLanguage()), "English");
}

TEST_F(PlatformTest, HostMessagesFromAnyThreadArriveInTheNextInputPhase) {
    std::vector<std::string> received;
    HostActivity::Register("ShellBridge", [&](const std::string& method, const std::string& argument) {
        // Frame and phase go into the text, so the comparison below proves when the handler ran as
        // well as what it received.
        received.push_back(method + "(" + argument + ") frame " + std::to_string(Time::frameCount()) +
                           " phase " + std::to_string(static_cast<int>(PlayerLoop::currentPhase())));
        // Thrown after the message was recorded, so Fail still shows in the list. RestartAudio,
        // sent later, must be delivered despite the failure.
        if (method == "Fail") throw std::runtime_error("bridge failed");
    });
    std::thread host([] {
        HostActivity::SendMessage("ShellBridge", "SetTargetFPS", "60");
        HostActivity::SendMessage("Nobody", "SetTargetFPS", "60");
        HostActivity::SendMessage("ShellBridge", "Fail");
        HostActivity::SendMessage("ShellBridge", "RestartAudio");
    });
    // After the join all four messages have been sent, so the empty list shows that sending alone
    // does not run the handler.
    host.join();
    EXPECT_TRUE(received.empty());
    Frames(1);
    EXPECT_THAT(received, ElementsAre("SetTargetFPS(60) frame 1 phase 1", "Fail() frame 1 phase 1",
                                      "RestartAudio() frame 1 phase 1"));
    EXPECT_TRUE(Logged(LogType::Warning, "Nobody.SetTargetFPS"));
    EXPECT_TRUE(Logged(LogType::Exception, "bridge failed"));
}

TEST_F(PlatformTest, HostCallsAreRecordedAndAHandlerFailureReachesTheCaller) {
    HostActivity::Call("logAnalytics", {"{\"eventName\":\"x\"}"});
    EXPECT_TRUE(Logged(LogType::Log, "Host call logAnalytics"));
    HostActivity::SetHandler([](const HostCall& call) {
        if (call.method == "closeEmbeddedApplication") throw std::runtime_error("no activity");
    });
    EXPECT_THROW(HostActivity::Call("closeEmbeddedApplication"), std::runtime_error);
    // The call whose handler threw is counted too, and the first one was recorded before a handler
    // was set.
    ASSERT_EQ(HostActivity::calls().size(), 2u);
    EXPECT_EQ(HostActivity::calls()[0].arguments.at(0), "{\"eventName\":\"x\"}");
}

} // namespace

namespace {

TEST_F(PlatformTest, ReachabilityReadsTheDeviceUnlessSet) {
    // The answer depends on the machine running the test, so it is kept for comparison instead of
    // expecting a fixed value.
    const auto device = Application::internetReachability();
    EXPECT_NE(device, NetworkReachability::ReachableViaCarrierDataNetwork);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    // An empty optional removes the override. The device must then give its first answer again,
    // which assumes that the network did not change during the test.
    Application::SetInternetReachability(std::nullopt);
    EXPECT_EQ(Application::internetReachability(), device);
}

} // namespace
