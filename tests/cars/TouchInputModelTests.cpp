// The page's touch model: the capture rule, which swipes navigate, the recognisers' settings and binding,
// the host hand-over, and real touches reaching the model's events through the host.
#include "engine/EngineTestSupport.h"
#include "engine/canvas/Button.h"
#include "engine/input/GestureHost.h"
#include "engine/input/TouchSource.h"
#include "map/touch/TouchInputModel.h"

using namespace enginetest;
using Korvane::TouchInputModel;
using Quillory::Sprigo::UI::Component::Navigation::SwipeDirection;
using Quillory::Sprigo::UI::Component::Navigation::SwipeNavigationChangeMessage;
using State = engine::GestureRecognizerState;

namespace {

// Joins the touch model to a gesture host fed by a scripted touch source, so tests can call its
// rules directly or play real touches through the recognisers. Swipe messages the model dispatches
// are collected in a list that the tests compare. The model is begun before it is given a host and
// ended before that host is destroyed. A test that attaches recognisers has to call SetData
// itself, since the setup only creates the host.
class TouchInputTest : public EngineTest {
protected:
    void SetUp() override {
        // Replaces the dispatcher before Begin, so nothing is sent elsewhere. Messages of other
        // types are dropped.
        model->Dispatcher = Velloch::Framework::Messaging::MessageDispatcher([this](const auto& message) {
            if (auto swipe = std::dynamic_pointer_cast<SwipeNavigationChangeMessage>(message))
                swipes.push_back(swipe->Direction);
        });
        model->Begin();
        host = &engine::GameObject::Create("Page").AddComponent<engine::GestureHost>();
        host->SetTouchSource(source);
    }
    void TearDown() override {
        // Ending comes first, so the model can take its recognisers off a host that still exists.
        model->End();
        engine::Object::DestroyImmediate(&host->gameObject());
    }
    // Plays a one-finger drag in evenly spaced moves, one per frame of 0.02 s. From x 600 to 200
    // in the usual 6 steps, that is about 67 units a frame. The two frames after lifting let the
    // recognisers finish before a test looks at the result.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        source->Down(0, from);
        Frames(1, 0.02);
        for (int i = 1; i <= steps; ++i) {
            source->Move(0, from + (to - from) * (float(i) / steps));
            Frames(1, 0.02);
        }
        source->Up(0);
        Frames(2, 0.02);
    }

    std::shared_ptr<TouchInputModel> model = std::make_shared<TouchInputModel>();
    std::shared_ptr<engine::DrivenTouchSource> source = std::make_shared<engine::DrivenTouchSource>();
    engine::GestureHost* host = nullptr;
    std::vector<SwipeDirection> swipes;
};

} // namespace

TEST(TouchInputCaptureTest, ButtonsAndTagsDecideWhetherAnObjectTakesTheGesture) {
    // This test has no fixture, so it needs a player loop of its own for the objects it creates.
    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
    // Per object (a button or not, its tag): capture (1), pass through (0) or default handling (-1).
    struct Case {
        bool button;
        const char* tag;
        int result;
    } cases[] = {{true, "PassThroughMap", -1}, {true, "NoPass", 1},         {true, "", 1},
                 {false, "PassThrough", 0},    {false, "NoPassPanel", 1},   {false, "Untagged", -1},
                 {false, "NoPassThrough", 1},  {false, "XPassThrough", -1}};
    // A button captures unless its tag opts it out with PassThrough, and then it falls back to
    // default handling rather than passing through. For other objects the tag decides: NoPass at
    // the start captures, even in "NoPassThrough", while "XPassThrough" shows that PassThrough
    // further inside the tag has no effect.
    for (const Case& c : cases) {
        auto& object = engine::GameObject::Create("Target");
        object.SetTag(c.tag);
        if (c.button) object.AddComponent<engine::Button>();
        const auto answer = TouchInputModel::CaptureGestureHandler(object);
        // An empty answer means default handling and is written as -1, to keep it apart from
        // false, which is 0.
        EXPECT_EQ(answer ? int(*answer) : -1, c.result) << (c.button ? "button " : "view ") << c.tag;
        engine::Object::DestroyImmediate(&object);
    }
}

// The vertical travel must stay below 20 and the horizontal must exceed 1, whatever their ratio:
// 15 across with 5 up navigates, 19 up passes and 20 does not, 1.5 across passes and 1 does not.
// Both signs of vertical travel are covered.
TEST(TouchInputSwipeTest, OnlyAFlatHorizontalSwipeNavigates) {
    // Per swipe (start x, end x, start y, end y): the direction sent, or none (-1).
    struct Case {
        float startX, endX, startY, endY;
        int direction;
    } cases[] = {{300, 285, 50, 75, -1}, {300, 285, 50, 55, 1},  {300, 100, 50, 60, 1}, {100, 300, 50, 31, 0},
                 {100, 101, 50, 50, -1}, {100, 300, 50, 70, -1}, {300, 100, 70, 51, 1}, {300, 298.5f, 0, 0, 1}};
    for (const Case& c : cases) {
        const auto direction = TouchInputModel::NavigationDirection(c.startX, c.endX, c.startY, c.endY);
        EXPECT_EQ(direction ? int(*direction) : -1, c.direction)
            << c.startX << "->" << c.endX << ", " << c.startY << "->" << c.endY;
    }
    // This reports the way the finger moved. The direction sent for navigation is the opposite
    // one: a drag to the left sends Right, as the test with real touches shows.
    EXPECT_EQ(TouchInputModel::GetSwipeDirection(100, 300), SwipeDirection::Right);
    EXPECT_EQ(TouchInputModel::GetSwipeDirection(300, 100), SwipeDirection::Left);
}

TEST_F(TouchInputTest, RecognisersStartDisabledAndFollowTheirBinding) {
    EXPECT_EQ(model->DoubleTapGestureRecognizer()->NumberOfTapsRequired, 2);
    EXPECT_EQ(model->PanGestureRecognizer()->minimumNumberOfTouchesToTrack, 1);
    EXPECT_EQ(model->SwipeGestureRecognizer()->MinimumDistanceUnits, 0.1f);
    EXPECT_EQ(model->SwipeGestureRecognizer()->MinimumSpeedUnits, 0.5f);
    EXPECT_EQ(model->SwipeGestureRecognizer()->DirectionThreshold, 1.0f);
    EXPECT_EQ(model->ScaleGestureRecognizer()->ZoomSpeed, 1.0f);
    // Checked from both sides, so that zooming and rotating can run during the same two-finger
    // gesture whichever of them begins first.
    EXPECT_TRUE(model->ScaleGestureRecognizer()->AllowsSimultaneousExecution(*model->RotateGestureRecognizer()));
    EXPECT_TRUE(model->RotateGestureRecognizer()->AllowsSimultaneousExecution(*model->ScaleGestureRecognizer()));

    auto& map = engine::GameObject::Create("MapImage");
    auto& tabs = engine::GameObject::Create("Tabs");
    engine::GestureRecognizer* mapGestures[] = {model->DoubleTapGestureRecognizer(), model->ScaleGestureRecognizer(),
                                                model->RotateGestureRecognizer(), model->PanGestureRecognizer()};
    for (const auto* gesture : mapGestures) EXPECT_FALSE(gesture->enabled());
    EXPECT_FALSE(model->SwipeGestureRecognizer()->enabled());
    // Per binding (the map gestures' target, the swipe's): each set is enabled on its target, or disabled.
    struct Step {
        engine::GameObject* map;
        engine::GameObject* swipe;
    } steps[] = {{&map, nullptr}, {nullptr, &tabs}, {&map, &tabs}, {nullptr, nullptr}};
    // The two bindings are independent, so binding the swipe alone leaves the map gestures
    // disabled. A null target both disables the recognisers and clears their view; the last step
    // does this for both sets, so none refers to the objects destroyed below.
    for (const Step& step : steps) {
        model->SetMapComponent(step.map);
        model->SetSwipeComponent(step.swipe);
        for (const auto* gesture : mapGestures) {
            EXPECT_EQ(gesture->enabled(), step.map != nullptr);
            EXPECT_EQ(gesture->view(), step.map);
        }
        EXPECT_EQ(model->SwipeGestureRecognizer()->enabled(), step.swipe != nullptr);
        EXPECT_EQ(model->SwipeGestureRecognizer()->view(), step.swipe);
    }
    engine::Object::DestroyImmediate(&map);
    engine::Object::DestroyImmediate(&tabs);
}

TEST_F(TouchInputTest, AHostIsTakenOnceAndLeftWhenAnotherComesOrTheModelEnds) {
    model->SetData(nullptr);
    EXPECT_EQ(model->GestureHost(), nullptr);
    model->SetData(host);
    model->SetData(host);
    // The five are double tap, scale, rotate, pan and swipe. Adding them again for the same host
    // would make this ten.
    EXPECT_EQ(host->gestures().size(), 5u) << "the same host again adds nothing";
    EXPECT_TRUE(static_cast<bool>(host->CaptureGestureHandler));
    auto& other = engine::GameObject::Create("Other").AddComponent<engine::GestureHost>();
    // Puts an entry in beforehand, so the empty set checked below shows that taking the host
    // cleared it.
    other.componentTypesToDenyPassThrough.insert(std::type_index(typeid(engine::Button)));
    model->SetData(&other);
    // Moving to another host removes the recognisers from the old one, so touches there no longer
    // reach this model.
    EXPECT_TRUE(host->gestures().empty());
    EXPECT_EQ(other.gestures().size(), 5u);
    EXPECT_TRUE(other.componentTypesToDenyPassThrough.empty()) << "buttons follow the capture rule alone";
    model->End();
    EXPECT_TRUE(other.gestures().empty());
    EXPECT_EQ(model->GestureHost(), nullptr);
    model->End(); // a second detach without a host does nothing
    // Begins again so that the End in the teardown has a matching start.
    model->Begin();
    engine::Object::DestroyImmediate(&other.gameObject());
}

TEST_F(TouchInputTest, TouchesOnTheBoundViewsReachTheModelsEvents) {
    model->SetData(host);
    auto& view = engine::GameObject::Create("MapImage");
    model->SetMapComponent(&view);
    // Map and swipe share one view here, so a single drag has to serve the pan and the swipe
    // together.
    model->SetSwipeComponent(&view);
    int pans = 0, doubleTaps = 0, pinches = 0;
    float scale = 1;
    // Adds 1 for an executing pan and 0 for its other states, so begin and end events do not
    // count.
    model->OnPan.AddListener([&](engine::GestureRecognizer& g) { pans += g.state() == State::Executing; });
    model->OnUIDoubleTap.AddListener([&] { ++doubleTaps; });
    model->OnPinchZoom.AddListener([&](engine::GestureRecognizer& g, float value) {
        ++pinches;
        // The value is a factor relative to the previous event, so the product over the gesture is
        // the total zoom.
        if (g.state() == State::Executing) scale *= value;
    });

    // A flat drag from right to left: panned on the way, and the next tab when it lifts.
    Drag({600, 300}, {200, 305});
    EXPECT_GT(pans, 0);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0], SwipeDirection::Right);
    // A steep drag navigates nowhere.
    Drag({600, 300}, {200, 500});
    // The count is unchanged: this drag travels 200 vertically, far over the limit, although it is
    // as long horizontally as the first.
    EXPECT_EQ(swipes.size(), 1u);

    // Two quick taps at one point must raise a single event, not one per tap.
    for (int tap = 0; tap < 2; ++tap) {
        source->Down(0, {400, 300});
        Frames(1, 0.02);
        source->Up(0);
        Frames(1, 0.02);
    }
    Frames(1, 0.02);
    EXPECT_EQ(doubleTaps, 1);

    // Both fingers go down before the next frame, so the gesture starts with two touches. The
    // second then moves from 500 to 600 while the first stays at 400, doubling the distance from
    // 100 to 200; the check asks for more than 1.5, which leaves room for movement used up before
    // the gesture begins.
    source->Down(0, {400, 300});
    source->Down(1, {500, 300});
    Frames(1, 0.02);
    for (int i = 1; i <= 5; ++i) {
        source->Move(1, {500.0f + 20 * i, 300});
        Frames(1, 0.02);
    }
    source->Up(0);
    source->Up(1);
    Frames(2, 0.02);
    EXPECT_GT(pinches, 0);
    EXPECT_GT(scale, 1.5f) << "fingers apart zoom in";
    engine::Object::DestroyImmediate(&view);
}
