// The zoom buttons and the manual-rotation switch over the map.
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "framework/ContextTestSupport.h"
#include "map/view/MapControlButtons.h"
#include "shell/common/AnalyticsRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace frameworktest;
using namespace Korvane;
using ZoomState = ZoomStateChangedMessage::ZoomState;

// Hears analytics logs and zoom messages and writes both into one journal, so a test can check the
// order between the two kinds as well as how often each was sent.
class Listens : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(HearLog, HearZoom))

public:
    void HearLog(const LogAnalyticsMessage& message) {
        // A log of another type is noted as "?", so it shows up as a mismatch in the comparison
        // instead of being dropped.
        auto* log = dynamic_cast<const UserGeneralInteractionLog*>(message.Log.get());
        heard.push_back(log ? log->ActionType : "?");
    }
    void HearZoom(const ZoomStateChangedMessage& message) {
        heard.push_back(message.State == ZoomState::ZoomIn ? "zoom message in" : "zoom message out");
    }
    Journal heard;
};

class MapControlButtonTest : public FrameworkTest {
protected:
    void SetUp() override {
        page = &MakeContext("Page", nullptr, [this](TestContext& context) {
            context.singletons = [this](TestContext& c) {
                c.MapSingleton<MapViewModel>(view);
                c.MapSingleton<Listens>(listens);
            };
        });
        Frames(1);
    }
    // The object stays inactive until the image and the state are set, so the button does not come
    // to life with unset fields. The frame afterwards lets it start up.
    ZoomButton& Zoom(ZoomState state) {
        auto& object = engine::GameObject::Create("Zoom", &page->gameObject());
        object.SetActive(false);
        object.AddComponent<engine::Button>();
        auto& image = object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<ZoomButton>();
        button.texture = &image;
        button.State = state;
        object.SetActive(true);
        Frames(1);
        return button;
    }
    std::shared_ptr<MapViewModel> view = std::make_shared<MapViewModel>();
    std::shared_ptr<Listens> listens = std::make_shared<Listens>();
    TestContext* page = nullptr;
};

TEST_F(MapControlButtonTest, ZoomButtonsAreUsableByZoomLevel) {
    auto& in = Zoom(ZoomState::ZoomIn);
    auto& out = Zoom(ZoomState::ZoomOut);
    const struct Case {
        float level;
        bool in, out;
    } cases[] = {{0, true, false}, {0.25f, false, true}, {0.55f, true, true}, {1, true, false}};
    // The level falls as the map zooms in. At 1 the whole circuit is in view and only zooming in
    // is left, at 0.25 only zooming out, and at 0.55 both work. A level of 0, which the view model
    // holds before any zoom, counts like 1. The buttons follow at once, without a frame in
    // between.
    for (const auto& c : cases) {
        view->SetZoomLevel(c.level);
        EXPECT_EQ(in.Interactable(), c.in) << c.level;
        EXPECT_EQ(out.Interactable(), c.out) << c.level;
    }
}

TEST_F(MapControlButtonTest, AZoomClickLogsOnceBeforeTheZoomStep) {
    Zoom(ZoomState::ZoomIn).Click();
    Zoom(ZoomState::ZoomOut).Click();
    // Per click the log entry comes first and the zoom message second, and neither is repeated;
    // both are heard during the click itself.
    EXPECT_EQ(listens->heard, (Journal{"zoomIn", "zoom message in", "zoomOut", "zoom message out"}));
}

TEST_F(MapControlButtonTest, TheRotationSwitchLogsOnThenOffAndEndsWithItsIconOff) {
    auto& object = engine::GameObject::Create("Rotation", &page->gameObject());
    object.SetActive(false);
    // The icon is put beneath the object while that is still inactive, so it is already there when
    // the button wakes.
    auto& icon = engine::GameObject::Create("Icon", &object).AddComponent<MapControlButton::Toggle>();
    auto& button = object.AddComponent<ManualRotationTrackingButton>();
    object.SetActive(true);
    Frames(1);
    button.Click();
    Frames(1);
    EXPECT_TRUE(view->IsManualRotationOn());
    button.Click();
    Frames(1);
    EXPECT_EQ(listens->heard, (Journal{"manualRotationOn", "manualRotationOff"}));
    EXPECT_FALSE(view->IsManualRotationOn());
    // The icon has to follow the switch back: after the second click it reads 0, in step with the
    // view model.
    EXPECT_EQ(icon.Value(), 0);
}

} // namespace
