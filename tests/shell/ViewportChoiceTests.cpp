/*
 * Tests how the page's size and the settings lead to a viewport configuration. A reader measures
 * the page and reports its size, the controller updates the viewport model and asks for a new
 * choice, and a command picks the viewport, then the session entry in it, then the orientation
 * entry in that. The results go into the configuration model, which fires its orientation event
 * once for each run, even when nothing was found, so the tests count runs by that event. The
 * choice can also be requested directly, with the model filled by hand and no page measured.
 */
#include "engine/canvas/RectTransform.h"
#include "framework/Framework.h"
#include "shell/viewport/ProcessViewportChangeCommand.h"
#include "shell/viewport/ViewportController.h"
#include "shell/viewport/ViewportSizeReader.h"
#include "tests/framework/ContextTestSupport.h"

namespace shelltest {
namespace {

using namespace Korvane;
using engine::LogType;
using Messaging::SendUsing;

std::shared_ptr<ViewportConfig> Viewport(const char* name, float width, float height) {
    auto viewport = std::make_shared<ViewportConfig>();
    viewport->DisplayNameKey = name;
    viewport->ViewportWidth = width;
    viewport->ViewportHeight = height;
    // Two modes with two orientations each give four orientation entries to a viewport. All are
    // for races, so any other session type finds nothing.
    for (auto mode : {SessionMode::Live, SessionMode::Replay}) {
        auto session = std::make_shared<SessionConfig>();
        session->SessionType = StreamFeeds::SessionType::Race;
        session->SessionMode = mode;
        for (auto orientation : {ViewportOrientation::Portrait, ViewportOrientation::Landscape}) {
            auto config = std::make_shared<OrientationConfig>();
            config->ViewportOrientation = orientation;
            session->OrientationConfigs.push_back(config);
        }
        viewport->SessionConfigs.push_back(session);
    }
    return viewport;
}

class ViewportChoiceTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        // Set before the context exists, so the controller is not yet there to answer the change
        // with a run of its own.
        session->SetSessionType(StreamFeeds::SessionType::Race);
        page = &MakeContext("Page", nullptr, [this](frameworktest::TestContext& c) {
            c.singletons = [this](frameworktest::TestContext& self) {
                self.MapSingleton<SettingsViewModel>(settings);
                self.MapSingleton<SessionModel>(session);
                self.MapSingleton<ViewportModel>(viewport);
                self.MapSingleton<ViewportConfigModel>(configs);
                self.MapSingleton<ViewportController>(controller);
            };
            c.commands = [](frameworktest::TestContext& self) {
                self.MapCommand<ProcessViewportChangeCommandRequest, ProcessViewportChangeCommand>();
            };
        });
        // Smallest first. The switcher is only prepared here; each test hands it to the model
        // itself, which leaves room to test its absence.
        switcher->Viewports = {Viewport("Phone", 360, 640), Viewport("Tablet", 600, 960)};
        configs->OnOrientationConfigChanged.AddListener([this](const auto&) { ++orientationEvents; });
    }
    // Runs the choice for a portrait measure of that ideal size; the name of the chosen viewport.
    std::string Choose(engine::Vector2 ideal,
                       ViewportOrientation orientation = ViewportOrientation::Portrait) {
        // Filling the model does not start a choice. The request below does, so each call counts
        // as exactly one run.
        viewport->SetIdealViewportSize(ideal).SetResolution(ideal).SetOrientation(orientation);
        bool succeeded = false;
        auto request = ProcessViewportChangeCommandRequest::InstanceOf();
        request->SetResponder([&](const auto& response) { succeeded = response && response->Success(); },
                              nullptr);
        SendUsing(request, page->GetMessageDispatcher());
        // The response is expected by the time the send returns; no frame is run in between. A run
        // that finds no configuration still reports success.
        EXPECT_TRUE(succeeded);
        return configs->ViewportConfig() ? configs->ViewportConfig()->DisplayNameKey : "none";
    }

    std::shared_ptr<SettingsViewModel> settings = std::make_shared<SettingsViewModel>();
    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<ViewportModel> viewport = std::make_shared<ViewportModel>();
    std::shared_ptr<ViewportConfigModel> configs = std::make_shared<ViewportConfigModel>();
    std::shared_ptr<ViewportController> controller = std::make_shared<ViewportController>();
    std::shared_ptr<ViewSwitcherConfig> switcher = std::make_shared<ViewSwitcherConfig>();
    frameworktest::TestContext* page = nullptr;
    int orientationEvents = 0;
};

TEST_F(ViewportChoiceTest, StoredNameWinsOverTheSizeUntilItIsCleared) {
    configs->SetViewSwitcherConfig(switcher);
    // Portrait goes by width: 500 is enough for the Phone's 360 but not for the Tablet's 600.
    EXPECT_EQ(Choose({500, 900}), "Phone");
    EXPECT_TRUE(configs->AutoViewSwitcherConfig);
    EXPECT_EQ(CountLogged(LogType::Log, "For (500.0, 900.0) Portrait 0.00 chosen Phone"), 1);

    settings->SetViewportSize("Tablet");
    // By size a width of 300 would never give the Tablet, so the stored name decides, and the
    // automatic flag goes off.
    EXPECT_EQ(Choose({300, 900}), "Tablet");
    EXPECT_FALSE(configs->AutoViewSwitcherConfig);
    settings->SetViewportSize("No such size");
    // A name that matches no viewport is passed over. The width of 700 covers 600, and the height
    // of 900, below the Tablet's 960, does not count in portrait.
    EXPECT_EQ(Choose({700, 900}), "Tablet"); // by size again
    settings->SetViewportSize(std::nullopt);
    // A width of 300 is below both viewports, and the smaller one is still chosen rather than
    // none.
    EXPECT_EQ(Choose({300, 900}), "Phone");
    EXPECT_TRUE(configs->AutoViewSwitcherConfig);

    // A replay of a race in landscape: the replay configuration's landscape entry.
    EXPECT_EQ(Choose({540, 1200}, ViewportOrientation::Landscape), "Tablet");
    EXPECT_EQ(configs->SessionConfig()->SessionMode, SessionMode::Replay);
    EXPECT_EQ(configs->OrientationConfig()->ViewportOrientation, ViewportOrientation::Landscape);
    // Five calls of Choose give five events, so changing the stored name in the settings does not
    // run the choice by itself.
    EXPECT_EQ(orientationEvents, 5); // once a run
}

TEST_F(ViewportChoiceTest, MissingConfigurationsAreLoggedAndLeaveNone) {
    EXPECT_EQ(Choose({500, 900}), "none"); // no view switcher yet
    // Each step needs the result of the one before, so a missing switcher leaves all three without
    // a result, and each logs its own error.
    EXPECT_EQ(CountLogged(LogType::Error, "GetViewportConfig() Error=no view switcher"), 1);
    EXPECT_EQ(CountLogged(LogType::Error, "GetSessionConfig() Error=no viewport"), 1);
    EXPECT_EQ(CountLogged(LogType::Error, "GetOrientationConfig() Error=no session configuration"), 1);

    configs->SetViewSwitcherConfig(switcher);
    session->SetSessionType(StreamFeeds::SessionType::Practice); // the controller chooses again
    // One event from the failed choice and one from the change of session type. Handing over the
    // switcher fired none.
    EXPECT_EQ(orientationEvents, 2);
    EXPECT_EQ(Choose({500, 900}), "Phone");
    // The viewport does not depend on the session type and is still found; the search ends at the
    // session entry, since the viewports have entries for races only.
    EXPECT_EQ(configs->SessionConfig(), nullptr); // no configuration of that type
    EXPECT_EQ(configs->OrientationConfig(), nullptr);
    EXPECT_EQ(orientationEvents, 3); // fired with none as well
}

TEST_F(ViewportChoiceTest, EachMeasureOfThePageUpdatesTheModelAndChoosesAgain) {
    configs->SetViewSwitcherConfig(switcher);
    int resolutionEvents = 0;
    viewport->OnResolutionChanged.AddListener([&](engine::Vector2) { ++resolutionEvents; });
    // This local object hides the fixture's member of the same name, which is why the context is
    // reached through this->page in this test.
    auto& page = engine::GameObject::Create("Viewport", &this->page->gameObject());
    auto& rect = page.AddComponent<engine::RectTransform>();
    // Sized before the reader is added, so the first measure already sees these numbers.
    rect.SetSizeDelta({1200, 540});
    page.AddComponent<ViewportSizeReader>();
    Frames(2);
    // The model keeps the short side first: a page of 1200 by 540 is stored as 540 by 1200, and
    // the orientation records which way it lies.
    EXPECT_EQ(viewport->Resolution().x, 540);
    EXPECT_EQ(viewport->IdealViewportSize().y, 1200);
    EXPECT_NEAR(viewport->AspectRatio(), 2.22f, 0.01f);
    EXPECT_EQ(viewport->Orientation(), ViewportOrientation::Landscape);
    EXPECT_EQ(configs->ViewportConfig()->DisplayNameKey, "Tablet"); // 960 <= 1200 by height
    EXPECT_EQ(orientationEvents, 1);

    Frames(3); // the same size: nothing reported
    EXPECT_EQ(orientationEvents, 1);
    // Turning the page swaps the sides, but the stored resolution stays 540 by 1200. Only the
    // orientation changes, and the choice runs again.
    rect.SetSizeDelta({540, 1200});
    Frames(2);
    EXPECT_EQ(viewport->Orientation(), ViewportOrientation::Portrait);
    EXPECT_EQ(orientationEvents, 2);

    // The same measure again changes nothing in the model but still runs the choice; so does a size
    // fixed in the settings.
    SendUsing(ScreenDimensionsChangedMessage::InstanceOf()->SetResolution({540, 1200}),
              this->page->GetMessageDispatcher());
    settings->SetViewportSize("Phone");
    SendUsing(ViewportSizeChangedMessage::InstanceOf()->SetName("Phone"), this->page->GetMessageDispatcher());
    // The resolution changed once, at the first measure. Neither the turned page nor the repeated
    // message gave it a new value.
    EXPECT_EQ(resolutionEvents, 1);
    // Two runs from the measures, one from the repeated dimensions and one from the size message.
    // The setting alone adds none.
    EXPECT_EQ(orientationEvents, 4);
    EXPECT_EQ(configs->ViewportConfig()->DisplayNameKey, "Phone");
}

} // namespace
} // namespace shelltest
