// The map's models and messages, the camera target and the camera's zoom steps.
#include "engine/core/GameObject.h"
#include "engine/world/Transform.h"
#include "framework/ContextTestSupport.h"
#include "map/DollyState.h"
#include "map/MapController.h"
#include "map/view/CameraDollyComponent.h"
#include "shell/resources/circuits/MapViewModel.h"

#include <gtest/gtest.h>

namespace {

using namespace frameworktest;
using Korvane::DollyState;
using Korvane::Zoom;
using ZoomState = Korvane::ZoomStateChangedMessage::ZoomState;

// Writes the rotation messages it hears into a journal that the test's event listener shares, so
// the order of event and message shows up as one list.
class HearsRotation : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(Hear))

public:
    void Hear(const Korvane::CameraRotationMessage& message) {
        // The angle has been through a quaternion and may come back as 89.99999. Adding a half
        // before the cast, which truncates, still gives 90.
        journal->push_back("message " + std::to_string(static_cast<int>(message.CameraRotationInput().eulerAngles().y + 0.5f)));
    }
    // Hear uses this pointer without a check, so it must be set before any message is sent. SetUp
    // does that first.
    Journal* journal = nullptr;
};

class MapModelTest : public FrameworkTest {
protected:
    void SetUp() override {
        hears->journal = &journal;
        page = &MakeContext("Page", nullptr, [this](TestContext& context) {
            context.singletons = [this](TestContext& c) {
                // The view model, the model and the listener are mapped as instances the fixture
                // already holds, so a test can read them directly. The controller is mapped by
                // type and shows itself through what it does to them.
                c.MapSingleton<Korvane::MapViewModel>(view);
                c.MapSingleton<Korvane::MapModel>(model);
                c.MapSingleton<Korvane::MapController>();
                c.MapSingleton<HearsRotation>(hears);
            };
        });
        Frames(1);
    }
    std::shared_ptr<Korvane::MapViewModel> view = std::make_shared<Korvane::MapViewModel>();
    std::shared_ptr<Korvane::MapModel> model = std::make_shared<Korvane::MapModel>();
    std::shared_ptr<HearsRotation> hears = std::make_shared<HearsRotation>();
    Journal journal;
    TestContext* page = nullptr;
};

TEST_F(MapModelTest, ARotationChangeFiresItsEventThenSendsTheRotation) {
    view->OnRotationChanged.AddListener([this](float angle) { journal.push_back("event " + std::to_string(int(angle))); });
    view->SetRotation(0);
    EXPECT_TRUE(journal.empty()) << "the current value is no change";
    view->SetRotation(90);
    EXPECT_EQ(journal, (Journal{"event 90", "message 90"}));
    view->SetRotation(90);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(MapModelTest, TheControllerPublishesTheActiveMapAndTexture) {
    // Being a component, this map is destroyed together with its game object, which the second
    // half of the test relies on.
    struct Map : engine::Component, Korvane::MapProjection {};
    auto& object = engine::GameObject::Create("Map");
    auto& map = object.AddComponent<Map>();
    // The message goes through the page's own dispatcher, because the controller is mapped in that
    // context.
    Messaging::SendUsing(Korvane::ActiveMapMessage::InstanceOf()->SetMap(&map), page->GetMessageDispatcher());
    EXPECT_EQ(model->Map(), &map);
    // The object is destroyed at once, without running a frame. From here on the map reference
    // must not be used.
    engine::Object::DestroyImmediate(&object);
    EXPECT_EQ(model->Map(), nullptr) << "a destroyed map reads as none";
}

TEST(MapViewModelTest, ZoomedAndMaxZoomedByLevel) {
    // A level counts as zoomed strictly between 0 and 1. Maximum zoom has a small tolerance above
    // 0.25: 0.259 is inside it and 0.261 is not. Level 0 is neither, although it is below 0.25.
    const struct Case {
        float level;
        bool zoomed, maxZoomed;
    } cases[] = {{0, false, false},    {0.25f, true, true}, {0.259f, true, true}, {0.261f, true, false},
                 {0.55f, true, false}, {1, false, false},   {0.999f, true, false}};
    for (const auto& c : cases) {
        Korvane::MapViewModel view;
        view.SetZoomLevel(c.level);
        EXPECT_EQ(view.IsZoomed(), c.zoomed) << c.level;
        EXPECT_EQ(view.IsMaxZoomed(), c.maxZoomed) << c.level;
    }
}

TEST(CameraRotationMessageTest, TheSameTurnKeepsTheStoredRotation) {
    auto message = Korvane::CameraRotationMessage::InstanceOf();
    // This is a copy, so a later change inside the message cannot alter the value it is compared
    // with.
    const auto stored = message->CameraRotationInput();
    message->SetData(engine::Quaternion::identity());
    EXPECT_EQ(message->CameraRotationInput(), stored);
    message->SetData(engine::Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(message->CameraRotationInput().eulerAngles().y, 45, 1e-3);
}

class DollyStateTest : public FrameworkTest {
protected:
    // Makes a target below a parent at x = 1000, so local and scene positions differ: local (0, 0,
    // 100) is (1000, 0, 100) in the scene.
    engine::Transform& Target(engine::Vector3 local) {
        auto& object = engine::GameObject::Create("Car", parent);
        auto& transform = engine::Transform::Of(object);
        transform.SetLocalPosition(local);
        return transform;
    }
    engine::GameObject* parent = [] {
        auto& object = engine::GameObject::Create("Cars");
        engine::Transform::Of(object).SetLocalPosition({1000, 0, 0});
        return &object;
    }();
};

TEST_F(DollyStateTest, CentreByModeAndTargets) {
    auto& a = Target({0, 0, 100});
    auto& b = Target({200, 0, 300});
    auto& gone = Target({5, 5, 5});
    const engine::Vector3 circuit{-50, 0, 50};
    const DollyState::Targets two{&a, &b}, one{&a}, lost{&a, &gone};
    // The list took the address while the object was alive. It now holds one live and one
    // destroyed target, and the last case expects the same fallback as for no targets: the
    // circuit's centre and the radius 900.
    engine::Object::DestroyImmediate(&gone.gameObject());
    // For two targets the mean of (0, 0, 100) and (200, 0, 300) is (100, 0, 200). Each lies
    // sqrt(100² + 100²), about 141.4, away from it, and the margin of 20 makes 161.4. A single
    // target has distance 0, which leaves the margin alone.
    const struct Case {
        const char* name;
        Zoom zoom;
        std::optional<DollyState::Targets> targets;
        engine::Vector3 centre;
        float radius;
    } cases[] = {
        {"circuit zoom ignores targets", Zoom::Circuit, two, circuit, 20},
        {"two targets: mean of local positions", Zoom::Driver, two, {100, 0, 200}, std::sqrt(100.f * 100 * 2) + 20},
        {"one target: its scene position", Zoom::Driver, one, {1000, 0, 100}, 20},
        {"no targets", Zoom::Pan, std::nullopt, circuit, 900},
        {"a target that is gone", Zoom::Driver, lost, circuit, 900},
    };
    for (const auto& c : cases) {
        auto state = DollyState::InstanceOf(c.zoom, circuit, 900, c.targets, 20);
        const auto centre = state->Centre();
        EXPECT_NEAR(centre.x, c.centre.x, 1e-3) << c.name;
        EXPECT_NEAR(centre.z, c.centre.z, 1e-3) << c.name;
        // The radius is compared for the driver and pan cases; the value in the circuit row is not
        // read.
        if (c.zoom != Zoom::Circuit) {
            EXPECT_NEAR(state->TargetRadius(), c.radius, 1e-2) << c.name;
        }
    }
}

TEST_F(MapModelTest, ZoomStepsAndPinchesMoveTheFactorAndTheMode) {
    auto& dolly = engine::GameObject::Create("Dolly").AddComponent<Korvane::CameraDollyComponent>();
    // The view model is assigned by hand, so the level and mode that the dolly writes can be read
    // from the fixture.
    dolly.MapViewModel = view;
    std::vector<float> levels;
    for (int i = 0; i < 6; ++i) {
        dolly.MapZoom(ZoomState::ZoomIn);
        levels.push_back(view->ZoomLevel());
    }
    // Each step takes 0.15 off, starting from 1. After 0.25 the sixth step wraps round to 1.
    const float expected[] = {0.85f, 0.70f, 0.55f, 0.40f, 0.25f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(levels[static_cast<std::size_t>(i)], expected[i], 1e-4) << i;
    }
    EXPECT_EQ(view->Zoom(), Zoom::Circuit) << "zooming in past the closest level shows the whole circuit";

    const struct Case {
        float from;
        float scale; // above 1: fingers apart
        float to;
        // Pinches are held between 0.25 and 1: from 0.3, scale 2 stops at 0.25, and from 0.95,
        // scale 0.5 stops at 1. Reaching 1 selects the circuit mode, and the smaller results here
        // give the pan mode.
        Zoom zoom;
    } pinches[] = {{0.3f, 2, 0.25f, Zoom::Pan}, {0.95f, 0.5f, 1, Zoom::Circuit}, {0.5f, 1, 0.5f, Zoom::Pan}};
    for (const auto& c : pinches) {
        dolly.SetZoomFactor(c.from);
        dolly.HandlePinchZoom(c.scale);
        EXPECT_NEAR(dolly.ZoomFactor(), c.to, 1e-5) << c.from << " x" << c.scale;
        EXPECT_EQ(view->Zoom(), c.zoom) << c.from << " x" << c.scale;
    }
    // A step of 0.15 from 0.3 would land on 0.15, below the closest level. Unlike a pinch, the
    // step does not stop at 0.25 but wraps to 1.
    dolly.SetZoomFactor(0.3f);
    dolly.MapZoom(ZoomState::ZoomIn);
    EXPECT_EQ(dolly.ZoomFactor(), 1) << "a step below the closest level returns to the whole circuit";
    engine::Object::DestroyImmediate(&dolly.gameObject());
}

} // namespace
