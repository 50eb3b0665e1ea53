// Arrow strips, the pair driven by a comparison or an interval difference, and the car slide, on the
// test clock.
#include "display/arrows/ArrowDirectionComponent.h"
#include "display/components/IntervalDiffComponent.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/effects/MoveIn.h"
#include "ui/effects/MoveOut.h"
#include "ui/effects/MoveToIn.h"
#include "ui/effects/arrows/AnimateArrow.h"
#include "ui/effects/arrows/AnimateCar.h"
#include "ui/effects/arrows/Arrow.h"

#include <gtest/gtest.h>

namespace {

using namespace Quillory::Sprigo::UI::Effects;
using namespace Quillory::Sprigo::UI::Effects::ArrowEffects;
using Korvane::Display::ArrowDirectionComponent;
using Korvane::Timing::DataOffsetState;
using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;

// Builds small trees of arrow strips and sliding objects, moves its own player loop forward in
// fixed frames and counts the arrows that are active. The order is the same in each case: create
// the objects, step the loop once so that the components set themselves up, then change a
// direction or state and run Frames. Arrows come from a prototype the fixture registers by name,
// and Holder gives that name to the strip. In these cases BackwardArrows is the right strip and
// ForwardArrows the left one.
struct ArrowTests : ::testing::Test {
    engine::PlayerLoop loop;
    // The time between one arrow and the next. The moments and waits in the cases are chosen to
    // fit it.
    static constexpr float Fade = 0.2f;

    ArrowTests() {
        // The 10 by 10 size matters to the counts below: a holder 100 wide is expected to make 5
        // arrows a strip, one 60 wide to show 3.
        PrototypeRegistry::Register("Test.Arrow", [](engine::GameObject& o) {
            engine::RectOf(o).SetSizeDelta({10, 10});
            o.AddComponent<engine::CanvasGroup>();
            o.AddComponent<MoveToIn>().PlayImmadiately = false;
            o.AddComponent<Arrow>();
        });
    }
    // The registry is reached through static calls and outlives the fixture, so the name is taken
    // out again.
    ~ArrowTests() override { PrototypeRegistry::Unregister("Test.Arrow"); }
    void Frames(double seconds) {
        // Time moves in whole frames, so 0.1 seconds is 3 steps and 1 second is 30. The small
        // margin keeps a rounding error in the sum from adding a 31st.
        for (double t = 0; t < seconds - 1e-6; t += 1.0 / 30) loop.Step(1.0 / 30);
    }
    // A strip holder of that size under parent.
    AnimateArrow& Holder(engine::GameObject* parent, float width, float height) {
        // The scope lasts until the return, so the arrow name and the fade are set while it is
        // still open.
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("Arrows", parent);
        engine::RectOf(object).SetSizeDelta({width, height});
        auto& holder = object.AddComponent<AnimateArrow>();
        holder.arrow = "Test.Arrow";
        holder.fadeInDuration = Fade;
        return holder;
    }
    // Counts an arrow by its own active flag, whatever its parents' state, and passes over empty
    // references.
    static int Active(const std::vector<engine::Ref<Arrow>>& strip) {
        int active = 0;
        for (const auto& each : strip)
            if (each && each->gameObject().activeSelf()) ++active;
        return active;
    }
};

} // namespace

TEST_F(ArrowTests, AStripShowsOneArrowMoreEachFadeAndEndsFromTransparentToOpaque) {
    AnimateArrow& holder = Holder(nullptr, 100, 20);
    // The arrows do not exist before this step, which makes both strips.
    loop.Step(1.0 / 30);
    ASSERT_EQ(holder.Steps(), 5);
    ASSERT_EQ(holder.ForwardArrows().size(), 5u);
    ASSERT_EQ(holder.BackwardArrows().size(), 5u);
    EXPECT_EQ(Active(holder.ForwardArrows()) + Active(holder.BackwardArrows()), 0) << "all hidden once made";
    EXPECT_FLOAT_EQ(engine::RectOf(holder.BackwardArrows()[0]->gameObject()).localScale().x, -1) << "mirrored";

    // True plays the right strip, which is BackwardArrows. The left one must stay hidden
    // throughout.
    holder.SetDirection(true);
    // Per moment: the arrows of the right strip on show.
    struct Step {
        // The moments lie midway between two arrivals, so a frame more or less changes nothing. At
        // 0.5 seconds two fades of 0.2 have passed, which gives the first arrow and two more.
        double at;
        int active;
    } steps[] = {{0.1, 1}, {0.3, 2}, {0.5, 3}, {0.7, 4}, {0.9, 5}};
    double now = 0;
    for (const Step& step : steps) {
        Frames(step.at - now);
        now = step.at;
        EXPECT_EQ(Active(holder.BackwardArrows()), step.active) << step.at;
        EXPECT_EQ(Active(holder.ForwardArrows()), 0);
    }
    // By now the last fade is over. Opacity grows evenly along the strip: the arrow at index 2 of
    // 5 has 2 / 4 = 0.5.
    Frames(0.5);
    const auto& strip = holder.BackwardArrows();
    EXPECT_FLOAT_EQ(strip.front()->Alpha(), 0);
    EXPECT_NEAR(strip[2]->Alpha(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(strip.back()->Alpha(), 1);
}

TEST_F(ArrowTests, TheComparisonPlaysThePairAndAnyOtherStateHidesThem) {
    engine::GameObject& pair = engine::GameObject::Create("Pair");
    auto& direction = pair.AddComponent<ArrowDirectionComponent>();
    AnimateArrow& first = Holder(&pair, 60, 20);
    AnimateArrow& second = Holder(&pair, 60, 20);
    // No field joins the holders to the component here: they are its children, and the one created
    // first acts as the first of the pair.
    loop.Step(1.0 / 30);
    // Per state: arrows on show after a while in the first holder's right and left strips, then the
    // second's.
    struct Case {
        DataOffsetState state;
        int firstRight, firstLeft, secondRight, secondLeft;
    } cases[] = {{DataOffsetState::Faster, 3, 0, 0, 3}, {DataOffsetState::Slower, 0, 3, 3, 0},
                 {DataOffsetState::Unknown, 0, 0, 0, 0}, {DataOffsetState::Faster, 3, 0, 0, 3}};
    // Faster comes again after Unknown, which shows that hidden strips can play once more. One
    // second is longer than the three fades of 0.2 a strip needs.
    for (const Case& c : cases) {
        direction.SetOffsetState(c.state);
        Frames(1);
        EXPECT_EQ(Active(first.BackwardArrows()), c.firstRight) << static_cast<int>(c.state);
        EXPECT_EQ(Active(first.ForwardArrows()), c.firstLeft);
        EXPECT_EQ(Active(second.BackwardArrows()), c.secondRight);
        EXPECT_EQ(Active(second.ForwardArrows()), c.secondLeft);
    }
    // The same state again restarts nothing.
    direction.SetOffsetState(DataOffsetState::Faster);
    // A single frame is enough to tell: a strip that started over would show 1 arrow here, not 3.
    loop.Step(1.0 / 30);
    EXPECT_EQ(Active(first.BackwardArrows()), 3);
}

TEST_F(ArrowTests, AnIntervalDifferencePointsItsArrowsByItsState) {
    engine::GameObject& interval = engine::GameObject::Create("Interval");
    engine::RectOf(interval);
    auto& component = interval.AddComponent<Korvane::Display::IntervalDiffComponent>();
    auto& direction = interval.AddComponent<ArrowDirectionComponent>();
    AnimateArrow& ahead = Holder(&interval, 60, 20);
    AnimateArrow& behind = Holder(&interval, 60, 20);
    component.arrowComponent = &direction;
    loop.Step(1.0 / 30);
    // The component gets this object once. Later changes to its state and text must reach the
    // arrows without another SetData.
    auto diff = Korvane::Timing::IntervalDiffVO::InstanceOf();
    component.SetData(diff);
    // Per difference: the arrow state and the arrows on show in the first holder's right and left
    // strips and the second's.
    struct Case {
        const char* text;
        DataOffsetState state, shown;
        int aheadRight, aheadLeft, behindRight, behindLeft;
    } cases[] = {{"+0.412", DataOffsetState::Faster, DataOffsetState::Faster, 3, 0, 0, 3},
                 {"-0.100", DataOffsetState::Slower, DataOffsetState::Slower, 0, 3, 3, 0},
                 {"", DataOffsetState::Slower, DataOffsetState::Unknown, 0, 0, 0, 0}};
    // The last case has the state Slower but no text, and the empty text wins: the arrows go to
    // Unknown and hide.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        diff->SetState(c.state);
        diff->SetText(c.text);
        Frames(1);
        EXPECT_EQ(component.ArrowState(), c.shown);
        EXPECT_EQ(direction.OffsetState(), c.shown);
        EXPECT_EQ(Active(ahead.BackwardArrows()), c.aheadRight);
        EXPECT_EQ(Active(ahead.ForwardArrows()), c.aheadLeft);
        EXPECT_EQ(Active(behind.BackwardArrows()), c.behindRight);
        EXPECT_EQ(Active(behind.ForwardArrows()), c.behindLeft);
    }
}

TEST_F(ArrowTests, TheCarSlidesOnlyWhenItsStateChanges) {
    engine::GameObject& car = engine::GameObject::Create("Car");
    engine::RectOf(car);
    auto& in = car.AddComponent<MoveIn>();
    // Without this the slide could start by itself and IsAnimating would say nothing about the
    // state change.
    in.PlayImmadiately = false;
    auto& out = car.AddComponent<MoveOut>();
    out.EndPosition = {200, 0, 0};
    auto& slide = car.AddComponent<AnimateCar>();
    loop.Step(1.0 / 30);
    slide.SetAnimateOut(false);
    EXPECT_FALSE(in.IsAnimating()) << "the state it has already";
    slide.SetAnimateOut(true);
    EXPECT_TRUE(out.IsAnimating());
    // Long enough for the slide out to end, so the way back starts from rest.
    Frames(1.2);
    EXPECT_FALSE(out.IsAnimating());
    slide.SetAnimateOut(false);
    EXPECT_TRUE(in.IsAnimating());
}
