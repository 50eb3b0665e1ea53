// The page's touch gestures on the map window reach the map's camera: pinches and the wheel zoom,
// double taps step in, one-finger drags pan (or turn the map while manual rotation is on), two-finger
// turns and right drags rotate; and the north indicator by the map's rotation.
#include "engine/assets/Addressables.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/GameObject.h"
#include "engine/input/GestureHost.h"
#include "engine/input/TouchSource.h"
#include "engine/platform/Application.h"
#include "engine/world/Transform.h"
#include "framework/ContextTestSupport.h"
#include "framework/messages/IMessageExtensions.h"
#include "map/MapModel.h"
#include "map/touch/TouchInputModel.h"
#include "map/view/MapComponent.h"
#include "map/view/MapPrototypes.h"
#include "map/view/MapWindowComponent.h"
#include "map/view/NorthComponent.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/look/Theme.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace frameworktest;
using namespace Korvane;
using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;

class MapGestureTest : public FrameworkTest {
public: // the cases' gestures call the helpers
    void SetUp() override {
        engine::Application::SetStreamingAssetsPath(TIMING_CONTENT_DIR);
        engine::Addressables::Reset();
        Quillory::Sprigo::UI::Look::Theme::SetCurrent(nullptr);
        MapPrototypes::Register();
        Build();
    }
    void TearDown() override {
        for (const auto& name : PrototypeRegistry::Names()) PrototypeRegistry::Unregister(name);
        FrameworkTest::TearDown();
    }

    // A page with its touch model on a driven source, the map, its window and a circuit.
    void Build() {
        view = std::make_shared<MapViewModel>();
        touch = std::make_shared<TouchInputModel>();
        source = std::make_shared<engine::DrivenTouchSource>();
        page = &MakeContext("Page", nullptr, [this](TestContext& context) {
            context.singletons = [this](TestContext& c) {
                c.MapSingleton<MapViewModel>(view);
                c.MapSingleton<TouchInputModel>(touch);
                c.MapSingleton<MapModel>();
            };
        });
        Frames(1);
        auto& host = page->gameObject().AddComponent<engine::GestureHost>();
        host.SetTouchSource(source);
        touch->SetData(&host);
        map = PrototypeRegistry::Instantiate(MapPrototypes::CircuitMapScene, &page->gameObject())
                  ->GetComponent<MapComponent>();
        window = PrototypeRegistry::Instantiate(MapPrototypes::CircuitMap, &page->gameObject())
                     ->GetComponent<MapWindowComponent>();
        auto asset = std::make_shared<CircuitAsset>();
        asset->AssetID = "velmora";
        asset->Outline = "circuits/velmora.json";
        view->SetCircuitAsset(asset);
        Frames(2);
    }
    void Rebuild() {
        engine::Object::DestroyImmediate(&page->gameObject());
        Frames(1);
        Build();
    }

    // One finger: down, moved over `steps` frames, up.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        source->Down(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            source->Move(0, from + (to - from) * (float(i) / steps));
            Frames(1);
        }
        source->Up(0);
        Frames(2);
    }
    void DoubleTap(engine::Vector2 at) {
        for (int tap = 0; tap < 2; ++tap) {
            source->Down(0, at);
            Frames(1);
            source->Up(0);
            Frames(1);
        }
        Frames(2);
    }
    // The desktop stand-ins: wheel steps and a right drag, one a frame.
    void Wheel(float multiplier, int steps) {
        for (int i = 0; i < steps; ++i) {
            source->Scale(multiplier, {640, 360});
            Frames(1);
        }
        Frames(2);
    }
    void RightDrag(float radians, int steps) {
        for (int i = 0; i < steps; ++i) {
            source->Rotate(radians, {640, 360});
            Frames(1);
        }
        Frames(2);
    }
    engine::Vector3 PanTarget() const { return map->PanTarget()->localPosition(); }

    std::shared_ptr<MapViewModel> view;
    std::shared_ptr<TouchInputModel> touch;
    std::shared_ptr<engine::DrivenTouchSource> source;
    TestContext* page = nullptr;
    MapComponent* map = nullptr;
    MapWindowComponent* window = nullptr;
};

TEST_F(MapGestureTest, TheWindowBindsTheMapGesturesToItsImageWhileItLives) {
    ASSERT_TRUE(map && window && window->Image());
    ASSERT_NE(touch->PanGestureRecognizer(), nullptr);
    EXPECT_EQ(touch->PanGestureRecognizer()->view(), &window->Image()->gameObject());
    EXPECT_TRUE(touch->ScaleGestureRecognizer()->enabled());
    engine::Object::Destroy(&window->gameObject());
    Frames(1);
    EXPECT_FALSE(touch->PanGestureRecognizer()->enabled());
    EXPECT_FALSE(touch->DoubleTapGestureRecognizer()->enabled());
}

TEST_F(MapGestureTest, EachGestureMovesTheCameraAsItShould) {
    // Per gesture, from the whole circuit (after `before`): the zoom mode and level, the map's turn in
    // degrees (NaN: some turn), and whether the pan target moved off the view's centre.
    struct Case {
        const char* name;
        std::function<void(MapGestureTest&)> before;
        std::function<void(MapGestureTest&)> gesture;
        Zoom zoom;
        float level;
        float turn;
        bool panned;
    } cases[] = {
        {"three wheel steps in are three pinch steps", nullptr, [](auto& t) { t.Wheel(1.1f, 3); }, Zoom::Pan, 0.85f,
         0, false},
        {"the wheel out of the whole circuit stays there", nullptr, [](auto& t) { t.Wheel(1 / 1.1f, 2); },
         Zoom::Circuit, 1, 0, false},
        {"a double tap steps in", nullptr, [](auto& t) { t.DoubleTap({640, 360}); }, Zoom::Pan, 0.85f, 0, false},
        {"a drag over the whole circuit does nothing", nullptr, [](auto& t) { t.Drag({400, 300}, {700, 400}); },
         Zoom::Circuit, 0, 0, false},
        {"a drag once zoomed pans", [](auto& t) { t.DoubleTap({640, 360}); },
         [](auto& t) { t.Drag({400, 300}, {700, 400}); }, Zoom::Pan, 0.85f, 0, true},
        // 3 x 0.1 rad at the slowest gesture speed (10) over frames of 1/30 s.
        {"a right drag turns the map", nullptr, [](auto& t) { t.RightDrag(0.1f, 3); }, Zoom::Circuit, 0,
         3 * 0.1f * 57.29578f * 10 / 30, false},
        {"with manual rotation a drag turns instead of panning",
         [](auto& t) {
             t.DoubleTap({640, 360});
             t.view->SetIsManualRotationOn(true);
         },
         [](auto& t) { t.Drag({400, 300}, {300, 500}); }, Zoom::Pan, 0.85f, std::nanf(""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        if (c.before) c.before(*this);
        // From the view's centre, where a pinch or a pan begins.
        map->PanTarget()->SetLocalPosition(map->CurrentDollyState()->Centre());
        Frames(1);
        const engine::Vector3 target = PanTarget();
        const float rotation = view->Rotation();
        c.gesture(*this);
        EXPECT_EQ(view->Zoom(), c.zoom);
        EXPECT_NEAR(view->ZoomLevel(), c.level, 1e-4);
        if (std::isnan(c.turn)) {
            EXPECT_GT(std::abs(view->Rotation() - rotation), 0.1f);
        } else {
            EXPECT_NEAR(view->Rotation() - rotation, c.turn, 1e-3);
        }
        EXPECT_EQ((PanTarget() - target).magnitude() > 1e-3f, c.panned);
    }
}

// However the zoom leaves the whole circuit (here a zoom button), panning starts from the view's centre,
// not from wherever the pan target was left.
TEST_F(MapGestureTest, LeavingTheWholeCircuitPutsThePanTargetAtTheViewsCentre) {
    ASSERT_NE(map->CurrentDollyState(), nullptr);
    const engine::Vector3 centre = map->CurrentDollyState()->Centre();
    map->PanTarget()->SetLocalPosition({12345, 0, -999});
    SendUsing(ZoomStateChangedMessage::InstanceOf(ZoomStateChangedMessage::ZoomState::ZoomIn),
              page->GetMessageDispatcher());
    Frames(1);
    EXPECT_EQ(view->Zoom(), Zoom::Pan);
    EXPECT_NEAR((PanTarget() - centre).magnitude(), 0, 1e-3);
    EXPECT_NEAR((map->CurrentDollyState()->Centre() - centre).magnitude(), 0, 1e-3);
}

class NorthTest : public FrameworkTest {
protected:
    // A north indicator on a page whose map shows `rotation` with the circuit's north at `north`.
    NorthComponent& North(float north, float rotation) {
        view = std::make_shared<MapViewModel>();
        auto& page = MakeContext("Page", nullptr, [this](TestContext& context) {
            context.singletons = [this](TestContext& c) { c.MapSingleton<MapViewModel>(view); };
        });
        Frames(1);
        view->SetDefaultNorth(north); // as a spawned circuit sets them
        view->SetRotation(rotation);
        auto& object = engine::GameObject::Create("North", &page.gameObject());
        object.AddComponent<engine::Button>();
        auto& north_ = object.AddComponent<NorthComponent>();
        Frames(1);
        return north_;
    }
    std::shared_ptr<MapViewModel> view;
};

TEST_F(NorthTest, AClickSwitchesBetweenTheCircuitsNorthAndNorthUp) {
    // Per state (the circuit's north, the map's rotation): turned away from both, and the rotations
    // after one click and after a second.
    struct Case {
        float north, rotation;
        bool turnedAway;
        float first, second;
    } cases[] = {{40, 40, false, 0, 40}, {40, 0, false, 40, 0}, {40, 75, true, 40, 0}, {0, 0, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "north " << c.north << ", rotation " << c.rotation);
        NorthComponent& north = North(c.north, c.rotation);
        EXPECT_EQ(north.MapRotation(), c.rotation);
        EXPECT_EQ(north.CheckDefaultRotation(), c.turnedAway);
        north.Click();
        EXPECT_EQ(view->Rotation(), c.first);
        north.Click();
        EXPECT_EQ(view->Rotation(), c.second);
    }
}

TEST_F(NorthTest, TheArrowShowsTheCameraRotationWithin0To360) {
    NorthComponent& north = North(0, 0);
    struct Case {
        float turn, shown;
    } cases[] = {{-30, 330}, {90, 90}, {0, 0}, {370, 10}};
    for (const Case& c : cases) {
        auto message = CameraRotationMessage::InstanceOf()->SetData(engine::Quaternion::Euler(0, c.turn, 0));
        SendUsing(message, north.gameObject().GetComponentInParent<TestContext>()->GetMessageDispatcher());
        EXPECT_NEAR(north.MapRotation(), c.shown, 1e-3) << c.turn;
    }
}

} // namespace
