// The moving, fading-to, sound and free effects on the test clock: where each takes its object, on a
// rect transform and on a plain transform, and when each tells its end.
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/world/Transform.h"
#include "tests/support/LogCapture.h"
#include "ui/effects/AlphaMoveIn.h"
#include "ui/effects/AudioIn.h"
#include "ui/effects/EffectDynamic.h"
#include "ui/effects/FadeToIn.h"
#include "ui/effects/FadeToOut.h"
#include "ui/effects/MoveIn.h"
#include "ui/effects/MoveOut.h"
#include "ui/effects/MoveRelativeIn.h"
#include "ui/effects/MoveRelativeOut.h"
#include "ui/effects/MoveToIn.h"
#include "ui/effects/MoveToOut.h"
#include "ui/effects/Spin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Quillory::Sprigo::UI::Effects;
using engine::Vector3;

// Time moves only through Frame(), in steps of 1/30 second, so a test decides exactly how far an
// effect has run when it looks at it.
struct MoveEffectTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;

    void Frame() { loop.Step(1.0 / 30); }
    // Steps whole frames until the asked time has passed: 0.6 seconds are 18 frames and 0.2 are 6.
    // Without the 1e-9, a sum that rounding left just short of the end would cost one frame more.
    // The end is taken from the current time, so calls one after another add up.
    void FramesFor(double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() + 1e-9 < end)
            Frame();
    }
    // A parent rect without size: a child's anchored and local positions are the same.
    engine::GameObject& Panel() {
        engine::GameObject& panel = engine::GameObject::Create("Panel");
        engine::RectOf(panel);
        return panel;
    }
    // Gives an effect a duration of 0.3 seconds and, where it derives from EffectIn, stops it from
    // starting by itself, so the run begins at the test's own Animate(). It returns the reference
    // it was given, which allows it to wrap AddComponent.
    template <class Effect> Effect& Prepared(Effect& effect) {
        effect.Duration = 0.3f;
        if constexpr (std::is_base_of_v<EffectIn, Effect>) effect.PlayImmadiately = false;
        return effect;
    }
};

// Compares x and y within 1e-3 and leaves z out; the given text names the failing case.
void ExpectAt(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

} // namespace

TEST_F(MoveEffectTests, EachMoveEndsWhereItsSettingsSayOnRectsAndOnPlainTransforms) {
    // Per row: the effect set up on an object standing at (10, 20), and where it ends.
    struct Case {
        std::string name;
        std::function<AbstractEffect&(engine::GameObject&)> make;
        Vector3 end;
    } cases[] = {
        {"MoveIn", [&](engine::GameObject& o) -> AbstractEffect& {
             // The start is set explicitly, so this effect begins at the origin and not at the
             // object's own (10, 20). MoveToIn and MoveToOut below are given no start, just a
             // target.
             auto& e = Prepared(o.AddComponent<MoveIn>());
             e.StartPosition = {0, 0, 0};
             e.EndPosition = {40, -30, 0};
             return e;
         }, {40, -30, 0}},
        {"MoveToIn", [&](engine::GameObject& o) -> AbstractEffect& {
             auto& e = Prepared(o.AddComponent<MoveToIn>());
             e.TargetPosition = {100, 0, 0};
             return e;
         }, {100, 0, 0}},
        {"MoveToOut", [&](engine::GameObject& o) -> AbstractEffect& {
             auto& e = Prepared(o.AddComponent<MoveToOut>());
             e.TargetPosition = {-50, 5, 0};
             return e;
         }, {-50, 5, 0}},
        {"MoveOut", [&](engine::GameObject& o) -> AbstractEffect& {
             auto& e = Prepared(o.AddComponent<MoveOut>());
             e.StartPosition = {10, 20, 0};
             e.EndPosition = {10, 220, 0};
             return e;
         }, {10, 220, 0}},
        {"MoveRelativeIn", [&](engine::GameObject& o) -> AbstractEffect& {
             // Movement is added to where the object stands: 10 + 5 and 20 + 5 give (15, 25). In
             // the next row 10 - 10 and 20 + 0 give (0, 20).
             auto& e = Prepared(o.AddComponent<MoveRelativeIn>());
             e.Movement = {5, 5, 0};
             return e;
         }, {15, 25, 0}},
        {"MoveRelativeOut", [&](engine::GameObject& o) -> AbstractEffect& {
             auto& e = Prepared(o.AddComponent<MoveRelativeOut>());
             e.Movement = {-10, 0, 0};
             return e;
         }, {0, 20, 0}},
    };
    // Every row runs twice, once on a rect transform and once on a plain one, and has to end at
    // the same place on both.
    for (const Case& c : cases) {
        for (bool rect : {true, false}) {
            engine::GameObject& object = engine::GameObject::Create(c.name, rect ? &Panel() : nullptr);
            std::function<Vector3()> position;
            if (rect) {
                auto& r = engine::RectOf(object);
                r.SetAnchoredPosition({10, 20});
                // The function outlives this block, but it refers to the component and not to the
                // local name, so it can still be called further down.
                position = [&r] { return r.localPosition(); };
            } else {
                auto& t = object.AddComponent<engine::Transform>();
                t.SetLocalPosition({10, 20, 0});
                position = [&t] { return t.localPosition(); };
            }
            // The effect is added after the object has been placed, so a relative move finds (10,
            // 20) whenever it reads the position.
            AbstractEffect& effect = c.make(object);
            int ends = 0;
            effect.OnEffectEnd.AddListener([&](AbstractEffect&) { ++ends; });
            effect.Animate();
            // Runs twice the duration of 0.3 seconds, so the move is surely over and an end event
            // raised again afterwards would push the count above 1.
            FramesFor(0.6);
            ExpectAt(position(), c.end, c.name + (rect ? " on a rect" : " on a transform"));
            EXPECT_EQ(ends, 1) << c.name;
        }
    }
}

TEST_F(MoveEffectTests, AnOffsetMoveToInStartsBesideItsPlaceOnARect) {
    engine::GameObject& object = engine::GameObject::Create("Arrow", &Panel());
    engine::RectOf(object).SetAnchoredPosition({0, 0});
    auto& move = Prepared(object.AddComponent<MoveToIn>());
    // With an offset the move starts at the object's place plus the offset, 0 + 15, and comes back
    // to that place. The start is already applied by Animate(), before a frame has passed.
    move.offset = {15, 0, 0};
    move.Animate();
    ExpectAt(engine::RectOf(object).localPosition(), {15, 0, 0}, "first step");
    FramesFor(0.6);
    ExpectAt(engine::RectOf(object).localPosition(), {0, 0, 0}, "end");
}

TEST_F(MoveEffectTests, FadesToATargetStartFromTheCurrentAlpha) {
    engine::GameObject& object = engine::GameObject::Create("Card");
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.2f);
    auto& in = Prepared(object.AddComponent<FadeToIn>());
    in.targetAlpha = 0.8f;
    in.Animate();
    // Read straight after Animate(): the fade must begin at the present 0.2 and not jump to
    // another value first.
    EXPECT_FLOAT_EQ(group.alpha(), 0.2f);
    FramesFor(0.6);
    EXPECT_FLOAT_EQ(group.alpha(), 0.8f);

    // The first fade ended long before, so the two do not write the same alpha. This one goes from
    // 0.8 down to 0.1 and then switches the object off, although the alpha left is above 0.
    auto& out = Prepared(object.AddComponent<FadeToOut>());
    out.targetAlpha = 0.1f;
    out.Animate();
    FramesFor(0.6);
    EXPECT_FLOAT_EQ(group.alpha(), 0.1f);
    EXPECT_FALSE(object.activeSelf());

    // Without a group: nothing to fade, the run still ends.
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    auto& plain = Prepared(bare.AddComponent<FadeToIn>());
    int ends = 0;
    plain.OnEffectEnd.AddListener([&](AbstractEffect&) { ++ends; });
    plain.Animate();
    FramesFor(0.6);
    EXPECT_EQ(ends, 1);
}

// The delay is 0.3 seconds. After 0.2 the group is still hidden, and at 0.5 in total it is fully
// shown, so the alpha waits for the delay and does not change with the call to Animate().
TEST_F(MoveEffectTests, AnAlphaMoveShowsItsGroupOnceTheDelayIsOver) {
    engine::GameObject& object = engine::GameObject::Create("Car");
    engine::RectOf(object);
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    auto& move = Prepared(object.AddComponent<AlphaMoveIn>());
    move.StartDelay = 0.3f;
    move.Animate();
    FramesFor(0.2);
    EXPECT_EQ(group.alpha(), 0);
    FramesFor(0.3);
    EXPECT_EQ(group.alpha(), 1);
}

TEST_F(MoveEffectTests, ASoundEffectWithoutASourceEndsAtOnceWithItsEvent) {
    engine::GameObject& object = engine::GameObject::Create("Chime");
    auto& sound = object.AddComponent<AudioIn>();
    // Turned off by hand, so that Animate() is the only start and the count of 1 belongs to it.
    sound.PlayImmadiately = false;
    int ends = 0;
    sound.OnEffectEnd.AddListener([&](AbstractEffect&) { ++ends; });
    sound.Animate();
    // One frame is enough, because with no source there is no sound whose length could be waited
    // for. The effect must also have left its animating state, or code waiting on it would hang.
    Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(sound.IsAnimating());
}

TEST_F(MoveEffectTests, AFreeTweenRunsFromItsStartToItsEndValuesAndSpinTurnsInDegreesAMinute) {
    engine::GameObject& object = engine::GameObject::Create("Toast");
    auto& rect = engine::RectOf(object);
    auto& tween = object.AddComponent<EffectDynamic>();
    tween.StartPosition = {0, -100, 0};
    tween.EndPosition = {0, 0, 0};
    // Just the start scale is set. The scale has to end at 1 without an end value being given
    // here.
    tween.StartScale = {0.5f, 0.5f, 1};
    tween.Duration = 0.3f;
    int ends = 0;
    // The listener takes no argument, unlike those of the effects above, whose event hands over
    // the effect itself.
    tween.OnEffectEnd.AddListener([&] { ++ends; });
    tween.Play();
    // Play() puts the object at its start values at once, so it is not seen at its old place for a
    // frame.
    ExpectAt(rect.localPosition(), {0, -100, 0}, "start");
    FramesFor(0.6);
    ExpectAt(rect.localPosition(), {0, 0, 0}, "end");
    EXPECT_EQ(rect.localScale().x, 1);
    EXPECT_EQ(ends, 1);

    engine::GameObject& wheel = engine::GameObject::Create("Wheel");
    auto& turned = engine::RectOf(wheel);
    // The velocity counts degrees a minute, so 60 makes 60 / 60 = 1 degree in the second that is
    // stepped below.
    wheel.AddComponent<Spin>().AngularVelocity = {0, 0, 60};
    // One frame passes before the first angle is read, so starting up does not count, and the
    // comparison covers just the following second.
    Frame();
    const float before = turned.localEulerAngles().z;
    FramesFor(1);
    EXPECT_NEAR(turned.localEulerAngles().z - before, 1, 1e-3);
}
