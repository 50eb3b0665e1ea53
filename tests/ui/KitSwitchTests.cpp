// The kit's switches on a headless screen: a tap on the track slides the round knob across over the
// theme's toggle time and tints the track; the animated switch's animator states follow its toggle.
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "tests/canvas/ScriptedPointer.h"
#include "tests/framework/ContextTestSupport.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/kit/AnimatedToggle.h"
#include "ui/kit/KitSwitches.h"
#include "ui/kit/ToggleAnimatorStates.h"
#include "ui/look/Theme.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Korvane::Common::UI::Components::Inputs;
using Assets::Korvane::Common::UI::Components::Common::AnimatedToggle;
using Quillory::Sprigo::UI::Look::Theme;

// Runs the switches from end to end: a scripted pointer feeds the event system, the tapped control
// changes, and the result is read back as pixels from a small headless display.
struct KitSwitchTests : frameworktest::FrameworkTest {
    std::unique_ptr<engine::Display> display = engine::Display::Open({.headless = true, .width = 120, .height = 40});
    std::shared_ptr<canvas_test::ScriptedPointer> pointer = std::make_shared<canvas_test::ScriptedPointer>();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");

    // The pointer is connected and the switch prototypes are registered here, before a test can
    // call Place or Tap.
    KitSwitchTests() {
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>().SetInput(pointer);
        KitSwitches::Register();
    }
    // Makes the prototype under the canvas and steps one frame before handing it over. The
    // prototype must be registered, as the result is used without a null check.
    engine::GameObject& Place(const char* prototype) {
        engine::GameObject* made = Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate(prototype, &canvas);
        Frames(1);
        return *made;
    }
    // A press and release at a point counted from the top left.
    void Tap(engine::Vector2 at) {
        // The pointer counts y from the bottom, so the point is flipped within the height of 40:
        // 10 from the top becomes 30.
        pointer->position = {at.x, 40 - at.y};
        // Press and release each get a frame of their own. The release flag is cleared without
        // another frame, so the next one stepped sees an idle pointer.
        pointer->down = pointer->held = true;
        Frames(1);
        pointer->down = pointer->held = false;
        pointer->up = true;
        Frames(1);
        pointer->up = false;
    }
    void FramesFor(double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() + 1e-9 < end)
            Frames(1);
    }
    engine::Color32 Pixel(int x, int y) { return display->device().ReadPixel(x, y); }
    // Converts the theme's colour to bytes, the form in which pixels are read back, so the two can
    // be compared for equality.
    static engine::Color32 Role(const char* role) { return engine::Color32(Theme::Current().Colour(role)); }
};

} // namespace

// The switch is centred in a 120 x 40 screen: its track spans x 38..82, the knob's 18 px slide
// between x 41..59 (off) and 61..79 (on).
TEST_F(KitSwitchTests, ATapSlidesTheKnobAcrossAndTintsTheTrack) {
    const double slide = Theme::Current().Size("motion.toggle");
    // With a slide time of zero there would be no half-way position to look at, so the test stops
    // here.
    ASSERT_GT(slide, 0);
    for (const char* prototype : {KitSwitches::Switch, KitSwitches::AnimatedSwitch}) {
        SCOPED_TRACE(prototype);
        engine::GameObject& made = Place(prototype);
        // The margin of 0.1 s lets any movement from the start finish before the resting picture
        // is read.
        FramesFor(slide + 0.1);
        EXPECT_EQ(Pixel(45, 20), Role("control.knob")) << "off: the knob at the left";
        EXPECT_EQ(Pixel(75, 20), Role("control.off"));
        // The corner pixel serves as the background, so the check does not depend on what colour
        // that is.
        EXPECT_EQ(Pixel(20, 20), Pixel(1, 1)) << "nothing outside the track";

        Tap({60, 20});
        // Half way between 41..59 and 61..79 the knob covers about 51..69, which leaves both
        // sampled points, x 45 and x 75, free of it.
        FramesFor(slide / 2);
        EXPECT_NE(Pixel(45, 20), Role("control.knob")) << "half way the knob has left the left end";
        EXPECT_NE(Pixel(75, 20), Role("control.knob")) << "and not reached the right";
        FramesFor(slide + 0.1);
        EXPECT_EQ(Pixel(75, 20), Role("control.knob")) << "on: the knob at the right";
        EXPECT_EQ(Pixel(45, 20), Role("control.on"));

        Tap({60, 20});
        FramesFor(slide + 0.1);
        EXPECT_EQ(Pixel(45, 20), Role("control.knob")) << "off again";
        // Removed at once, so that the next prototype has the canvas to itself when its pixels are
        // read.
        engine::Object::DestroyImmediate(made);
    }
}

// Per step: what changes the toggle, the state shown a frame later, and whether it slides there.
TEST_F(KitSwitchTests, TheAnimatedSwitchsStatesFollowItsAnimator) {
    engine::GameObject& made = Place(KitSwitches::AnimatedSwitch);
    auto& toggle = *made.GetComponent<AnimatedToggle>();
    auto& states = *made.GetComponent<ToggleAnimatorStates>();
    EXPECT_STREQ(states.State(), ToggleAnimatorStates::Off);
    EXPECT_FALSE(states.InTransition());
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* state;
        bool slides;
    } steps[] = {
        {"set on", [&] { toggle.SetIsOn(true); }, ToggleAnimatorStates::On, true},
        {"off unheard, enabled again", [&] {
             // The change raises no event, so the animator does not hear of it. Switching the
             // object off and on makes it take up the toggle's present state directly, without a
             // slide.
             toggle.SetIsOnWithoutNotify(false);
             made.SetActive(false);
             made.SetActive(true);
         }, ToggleAnimatorStates::Off, false},
        {"set on again", [&] { toggle.SetIsOn(true); }, ToggleAnimatorStates::On, true},
        {"set off", [&] { toggle.SetIsOn(false); }, ToggleAnimatorStates::Off, true},
    };
    for (const Step& step : steps) {
        step.act();
        Frames(1);
        // The state already names the target one frame after the change, while InTransition tells
        // whether the slide there is still going on. The names are compared as text and not as
        // pointers.
        EXPECT_STREQ(states.State(), step.state) << step.what;
        EXPECT_EQ(states.InTransition(), step.slides) << step.what;
        FramesFor(Theme::Current().Size("motion.toggle") + 0.1);
        EXPECT_FALSE(states.InTransition()) << step.what;
    }
}
