/*
 * These tests script touches and check how the recognisers respond. A test changes the driven
 * source, steps the loop so that the host reads the change, and then looks at the recognisers. Add
 * hooks a listener to each recogniser, which writes entries such as "tap:Ended" into one shared
 * list, so the order across recognisers can be compared too. Nothing is recognised between frames,
 * so a missing Frame call merges two touch changes into one.
 */
#include "engine/EngineTestSupport.h"
#include "engine/input/GestureHost.h"
#include "engine/input/Input.h"
#include "engine/input/PanGestureRecognizer.h"
#include "engine/input/RotateGestureRecognizer.h"
#include "engine/input/ScaleGestureRecognizer.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "engine/input/TapGestureRecognizer.h"

#include <cmath>
#include <numbers>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;
using State = GestureRecognizerState;

namespace {

// Indexes by the enum's value, so the names must stay in the order in which the states are
// declared.
const char* Name(State state) {
    static const char* names[] = {"Possible", "Began", "Executing", "Ended", "EndPending", "Failed"};
    return names[static_cast<int>(state)];
}

class GestureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = &GameObject::Create("Gestures").AddComponent<GestureHost>();
        host->SetTouchSource(source);
    }
    // The host ends running gestures when it goes, and their listeners write into this fixture.
    void TearDown() override {
        Object::DestroyImmediate(&host->gameObject());
        EngineTest::TearDown();
    }
    // The listener is attached before the host gets the gesture, so no transition goes unrecorded.
    // It holds the name by value because it outlives this call.
    template <class T> std::shared_ptr<T> Add(std::string name) {
        auto gesture = std::make_shared<T>();
        gesture->StateUpdated.AddListener(
            [this, name](GestureRecognizer& g) { states.push_back(name + ":" + Name(g.state())); });
        host->AddGesture(gesture);
        return gesture;
    }
    // Lets one frame of the given length pass; time-based limits see only these lengths, not the
    // wall clock.
    void Frame(double seconds = 0.05) { loop.Step(seconds); }

    std::shared_ptr<DrivenTouchSource> source = std::make_shared<DrivenTouchSource>();
    GestureHost* host = nullptr;
    std::vector<std::string> states;
};

TEST_F(GestureTest, TapAgainstDoubleTapTiming) {
    auto tap = Add<TapGestureRecognizer>("tap");
    auto twice = Add<TapGestureRecognizer>("double");
    twice->NumberOfTapsRequired = 2;
    auto tapAt = [&](Vector2 point, double after) {
        source->Down(0, point);
        Frame(0.05);
        source->Up(0);
        Frame(0.05);
        // This pause, together with the release frame before it, separates one tap from the next.
        Frame(after);
    };
    tapAt({100, 100}, 0.1);
    // The second tap lands (2, 1) away from the first and still counts towards the double tap. It
    // ends the single tap first and the double tap after it, in the order they were added.
    tapAt({102, 101}, 0.5);
    EXPECT_THAT(states, ElementsAre("tap:Ended", "tap:Ended", "double:Ended"));
    states.clear();
    tapAt({100, 100}, 0.5); // too long before the second tap
    tapAt({100, 100}, 0.5);
    EXPECT_THAT(states, ElementsAre("tap:Ended", "double:Failed", "tap:Ended", "double:Failed"));
    states.clear();
    source->Down(0, {100, 100});
    Frame();
    source->Move(0, {200, 100}); // a drag is no tap
    Frame();
    source->Up(0);
    Frame();
    EXPECT_THAT(states, ElementsAre("tap:Failed", "double:Failed"));
}

TEST_F(GestureTest, SwipeDirectionsDistanceAndSpeed) {
    auto swipe = Add<SwipeGestureRecognizer>("swipe");
    struct Case {
        Vector2 move;
        double seconds;
        const char* expected;
    };
    // 100 units in 0.1 s are a swipe along either axis, with positive y as up. The last three must
    // fail: (60, 50) is too diagonal, 20 units are too short, and 100 units over 2 s are too slow,
    // about 50 units a second instead of 1000.
    const Case cases[] = {
        {{100, 0}, 0.1, "Right"}, {{-100, 0}, 0.1, "Left"}, {{0, 100}, 0.1, "Up"},
        {{0, -100}, 0.1, "Down"}, {{60, 50}, 0.1, nullptr}, {{20, 0}, 0.1, nullptr},
        {{100, 0}, 2.0, nullptr},
    };
    // Listed in the order of the direction enum, since EndDirection is used as the index below.
    static const char* directions[] = {"Left", "Right", "Down", "Up", "Any"};
    for (auto& c : cases) {
        states.clear();
        const Vector2 start(300, 300);
        source->Down(0, start);
        Frame(0.01);
        // The way is covered in two halves of half the time each, so the recogniser sees movement
        // over several frames before the finger lifts.
        source->Move(0, start + c.move * 0.5f);
        Frame(c.seconds / 2);
        source->Move(0, start + c.move);
        Frame(c.seconds / 2);
        source->Up(0);
        Frame(0.01);
        if (c.expected) {
            EXPECT_THAT(states, ElementsAre("swipe:Ended")) << c.move.ToString();
            EXPECT_STREQ(directions[static_cast<int>(swipe->EndDirection)], c.expected);
        } else {
            EXPECT_THAT(states, ElementsAre("swipe:Failed")) << c.move.ToString();
        }
    }
}

TEST_F(GestureTest, PinchScaleAndRotationFromTwoFingerTracks) {
    auto scale = Add<ScaleGestureRecognizer>("scale");
    auto rotate = Add<RotateGestureRecognizer>("rotate");
    // With a speed of 1 the multiplier is the plain ratio of finger distances, which the product
    // below relies on.
    scale->ZoomSpeed = 1;
    // Without this only one of the two could run at a time, and `together` would stay false.
    scale->AllowSimultaneousExecution(*rotate);
    float product = 1, turned = 0;
    bool together = false;
    scale->StateUpdated.AddListener([&](GestureRecognizer&) {
        // Multipliers are relative to the previous update, so they are multiplied up, and only
        // while the gesture runs; the update that reports the end must not count again.
        if (scale->state() == State::Began || scale->state() == State::Executing)
            product *= scale->ScaleMultiplier;
    });
    rotate->StateUpdated.AddListener([&](GestureRecognizer&) {
        if (rotate->state() == State::Began || rotate->state() == State::Executing)
            turned += rotate->RotationRadiansDelta;
        together = together || (scale->state() == State::Executing && rotate->state() == State::Executing);
    });
    const Vector2 pivot(400, 300);
    source->Down(0, pivot);
    source->Down(1, pivot + Vector2(100, 0));
    // Both fingers rest for a frame first, which sets the starting distance of 100 and the
    // starting angle of 0.
    Frame();
    for (int step = 1; step <= 10; ++step) {
        const float angle = std::numbers::pi_v<float> / 2 * step / 10;
        const float radius = 100 + 10.0f * step;
        // The first finger stays on the pivot while the second spirals out. The distance goes 100,
        // 110, 120 up to 200, so the ratios 110/100, 120/110 and so on multiply to 2, and ten
        // turns of 9 degrees add up to 90. The totals also show that the movement which starts the
        // gestures is not lost.
        source->Move(1, pivot + Vector2(std::cos(angle), std::sin(angle)) * radius);
        Frame();
    }
    EXPECT_NEAR(product, 2.0f, 1e-4f);
    EXPECT_NEAR(turned, std::numbers::pi_v<float> / 2, 1e-4f);
    EXPECT_TRUE(together);
    // Lifting one finger is enough to end both gestures. Ended is passing: by the end of the frame
    // the state reads Possible again, so the end is checked in the recorded list.
    source->Up(1);
    Frame();
    EXPECT_EQ(scale->state(), State::Possible);
    EXPECT_EQ(states.back(), "rotate:Ended");
}

TEST_F(GestureTest, PanThatTurnsIntoAPinch) {
    auto pan = Add<PanGestureRecognizer>("pan");
    auto scale = Add<ScaleGestureRecognizer>("scale");
    float panned = 0;
    pan->StateUpdated.AddListener([&](GestureRecognizer& g) { panned += g.deltaX(); });
    source->Down(0, {100, 100});
    Frame();
    for (float x : {110.0f, 120.0f, 130.0f}) {
        source->Move(0, {x, 100});
        Frame();
    }
    EXPECT_EQ(pan->state(), State::Executing);
    // Three moves of 10 units give 30, so the first move counts as well. The sum is checked before
    // the second finger lands, because the focus then shifts and adds to it.
    EXPECT_FLOAT_EQ(panned, 30);
    source->Down(1, {300, 100});
    Frame();
    for (float x : {320.0f, 340.0f, 360.0f}) {
        source->Move(1, {x, 100});
        Frame();
    }
    EXPECT_EQ(scale->state(), State::Executing);
    // No simultaneous execution is allowed here, so the pan has to end before the pinch can begin.
    EXPECT_EQ(pan->state(), State::Possible);
    // The second finger's first move still pans (the focus moves), then the pinch takes over.
    EXPECT_THAT(states, ElementsAre("pan:Began", "pan:Executing", "pan:Executing", "pan:Executing",
                                    "pan:Ended", "scale:Began", "scale:Executing", "scale:Executing"));
}

TEST_F(GestureTest, ObjectsAboveTheViewCaptureOrPassTouches) {
    auto pan = Add<PanGestureRecognizer>("pan");
    auto& view = GameObject::Create("Map");
    auto& overlay = GameObject::Create("Overlay");
    overlay.AddComponent<Marker>();
    pan->SetView(&view);
    // The stub ignores the point and reports the overlay ahead of the view, as if it covered the
    // map everywhere.
    GestureHost::SetObjectsUnderPoint([&](Vector2) { return std::vector<GameObject*>{&overlay, &view}; });
    struct Case {
        std::optional<bool> answer;
        bool markerDenies;
        bool reaches;
    };
    // The handler's answer comes first: true captures the touch, and false lets it through even
    // though the marker type denies it. Only when the handler gives no answer does the set of
    // denying types decide.
    const Case cases[] = {
        {true, false, false}, {false, true, true}, {std::nullopt, true, false}, {std::nullopt, false, true}};
    for (auto& c : cases) {
        host->CaptureGestureHandler = [&](GameObject&) { return c.answer; };
        host->componentTypesToDenyPassThrough.clear();
        if (c.markerDenies) host->componentTypesToDenyPassThrough.insert(typeid(Marker));
        states.clear();
        source->Down(0, {100, 100});
        Frame();
        source->Move(0, {150, 100});
        Frame();
        source->Up(0);
        Frame();
        EXPECT_EQ(!states.empty(), c.reaches) << c.answer.value_or(-1) << c.markerDenies;
    }
    // The hook is static and its lambda refers to this test's locals, so it must be cleared before
    // they go out of scope.
    GestureHost::SetObjectsUnderPoint({});
}

TEST_F(GestureTest, WheelAndRightDragStandInForTwoFingers) {
    auto scale = Add<ScaleGestureRecognizer>("scale");
    auto rotate = Add<RotateGestureRecognizer>("rotate");
    scale->ZoomSpeed = 1;
    source->Scale(1.1f, {50, 60});
    Frame();
    EXPECT_EQ(scale->state(), State::Began);
    EXPECT_FLOAT_EQ(scale->ScaleMultiplier, 1.1f);
    EXPECT_FLOAT_EQ(scale->focusX(), 50);
    // A wheel step lasts a single frame. This frame brings none, which ends the scale gesture and
    // leaves the rotation to start afresh.
    Frame();
    source->Rotate(0.25f, {50, 60});
    Frame();
    EXPECT_FLOAT_EQ(rotate->RotationRadiansDelta, 0.25f);
    Frame();
    EXPECT_THAT(states, ElementsAre("scale:Began", "scale:Ended", "rotate:Began", "rotate:Ended"));
}

TEST_F(GestureTest, WithoutASourceThePointerDrives) {
    // With no source set, the host takes its touches from the mouse state in Input: button 0 acts
    // as a finger.
    host->SetTouchSource(nullptr);
    auto pan = Add<PanGestureRecognizer>("pan");
    auto scale = Add<ScaleGestureRecognizer>("scale");
    scale->ZoomSpeed = 1;
    Input::SetMousePosition({100, 100});
    Input::SetMouseButton(0, true);
    Frame();
    Input::SetMousePosition({140, 100});
    Frame();
    Input::SetMouseButton(0, false);
    Frame();
    // One notch of scroll arrives as a multiplier of 1.1, the same size as the explicit wheel step
    // in the test above.
    Input::AddScroll({0, 1});
    Frame();
    EXPECT_FLOAT_EQ(scale->ScaleMultiplier, 1.1f);
    Frame();
    EXPECT_THAT(states, ElementsAre("pan:Began", "pan:Ended", "scale:Began", "scale:Ended"));
}

TEST_F(GestureTest, DisabledRecognisersIgnoreTouches) {
    auto pan = Add<PanGestureRecognizer>("pan");
    pan->SetEnabled(false);
    source->Down(0, {100, 100});
    Frame();
    source->Move(0, {200, 100});
    Frame();
    // Not even a Failed entry may appear: a disabled recogniser does not follow the touch at all.
    EXPECT_TRUE(states.empty());
}

} // namespace
