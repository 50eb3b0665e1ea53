// The UI effects: a run's timing (delay, hold, restart, stop), the shared tick, the fades a view shows
// and hides with, and a run cut short by a disable.
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"
#include "ui/component/UIComponent.h"
#include "ui/effects/MoveToIn.h"
#include "ui/effects/ScaleIn.h"
#include "ui/effects/UIExtendedFadeOut.h"
#include "ui/effects/UIFadeIn.h"
#include "ui/effects/UIFadeOut.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace Quillory::Sprigo::UI;

// Records the progress of every step and its end events.
class Recorder : public Effects::EffectIn {
public:
    // Keeps the run from starting by itself, so a test can set delay, duration and hold before it
    // calls Animate.
    Recorder() { PlayImmadiately = false; }
    std::vector<float> steps;
    int ends = 0;

protected:
    // The end is counted through the public event, the same way other code would hear of it.
    void Awake() override {
        OnEffectEnd.AddListener([this](Effects::AbstractEffect&) { ++ends; });
    }
    void AnimationUpdated(float progress) override { steps.push_back(progress); }
};

struct EffectTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;

    void Frame() { loop.Step(1.0 / 30); }
    // Runs whole frames until the time has passed. The small margin keeps a rounding error in the
    // clock from adding a frame: 0.3 seconds is 9 frames, not 10.
    void FramesFor(double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() + 1e-9 < end)
            Frame();
    }
    template <class T> T& On(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        engine::RectOf(object);
        return object.AddComponent<T>();
    }
};

} // namespace

TEST_F(EffectTests, TheSharedTickStepsEightTimesASecondUntilAMoveToInExistsThenThirty) {
    // This run has to come before a MoveToIn exists, as the tick is shared and becomes faster for
    // later runs.
    auto& slow = On<Recorder>("Slow");
    slow.Animate();
    FramesFor(1.2);
    EXPECT_NEAR(static_cast<double>(slow.steps.size()), 9, 2); // the start, then about 8
    EXPECT_EQ(slow.ends, 1);

    // The mover never plays here. Its existence alone raises the rate, so the same run now records
    // the start and about 30 steps. The tolerances allow for ticks that fall between frames.
    On<Effects::MoveToIn>("Mover").PlayImmadiately = false;
    auto& fast = On<Recorder>("Fast");
    fast.Animate();
    FramesFor(1.2);
    EXPECT_NEAR(static_cast<double>(fast.steps.size()), 31, 3);
}

TEST_F(EffectTests, DelayHoldRestartAndStop) {
    auto& delayed = On<Recorder>("Delayed");
    delayed.StartDelay = 0.5f;
    delayed.Duration = 0.5f;
    delayed.Animate();
    // Still inside the delay of 0.5. Steps may already be recorded, but all of them have to show
    // no progress.
    FramesFor(0.4);
    for (float step : delayed.steps)
        EXPECT_EQ(step, 0);
    // Brings the total to 1.4 seconds, past delay and duration together (1.0) with room for a late
    // tick. The last step has to be exactly 1, so the effect ends in its final state.
    FramesFor(1);
    EXPECT_EQ(delayed.steps.back(), 1);
    EXPECT_EQ(delayed.ends, 1);

    auto& held = On<Recorder>("Held");
    // With Hold the run stays active after its 0.2 seconds and reports no end until it is
    // released.
    held.Hold = true;
    held.Duration = 0.2f;
    held.Animate();
    held.Animate(); // restarts the timing, no second run
    FramesFor(1);
    EXPECT_TRUE(held.IsAnimating());
    EXPECT_EQ(held.ends, 0);
    held.Release();
    Frame();
    // One end after two calls of Animate shows that the second call did not add a run.
    EXPECT_EQ(held.ends, 1);

    auto& stopped = On<Recorder>("Stopped");
    stopped.Animate();
    Frame();
    stopped.Stop();
    // Longer than a whole run, so an end that still came after Stop would have been counted.
    FramesFor(1.5);
    EXPECT_FALSE(stopped.IsAnimating());
    EXPECT_EQ(stopped.ends, 0);
}

TEST_F(EffectTests, FadesOutToNothingAndTheExtendedFadeKeepsItsObjectAndTellsItsEnd) {
    engine::GameObject& object = engine::GameObject::Create("Faded");
    auto& faded = object.AddComponent<engine::CanvasGroup>();
    auto& out = object.AddComponent<Effects::UIFadeOut>();
    out.Duration = 0.3f;
    out.Animate();
    // Twice the duration, because a slow tick can come an eighth of a second late.
    FramesFor(0.6);
    EXPECT_EQ(faded.alpha(), 0);
    EXPECT_FALSE(object.activeSelf());

    engine::GameObject& kept = engine::GameObject::Create("Kept");
    auto& keptGroup = kept.AddComponent<engine::CanvasGroup>();
    auto& extended = kept.AddComponent<Effects::UIExtendedFadeOut>();
    extended.Duration = 0.3f;
    // The extended fade hands this flag to the canvas group at the end. Raycasts are blocked no
    // longer even so, and the object stays active, unlike after the plain fade above.
    extended.interactable = true;
    int ends = 0;
    extended.OnEffectEnd.AddListener([&](Effects::AbstractEffect&) { ++ends; });
    extended.Animate();
    FramesFor(0.6);
    EXPECT_EQ(keptGroup.alpha(), 0);
    EXPECT_TRUE(kept.activeSelf());
    EXPECT_FALSE(keptGroup.blocksRaycasts());
    EXPECT_TRUE(keptGroup.interactable());
    EXPECT_EQ(ends, 1);
}

TEST_F(EffectTests, AViewHidingWithTheExtendedFadeFinishesAndHideAndDestroyDestroysIt) {
    engine::GameObject& object = engine::GameObject::Create("Dialog");
    engine::RectOf(object);
    // A handle that reads as null once the component is destroyed, so it can still be asked after
    // the object is gone, where a plain reference could not.
    engine::Ref<engine::CanvasGroup> group(object.AddComponent<engine::CanvasGroup>());
    object.AddComponent<Effects::UIExtendedFadeOut>().Duration = 0.3f;
    auto& view = object.AddComponent<Component::UIComponent>();
    // Lets the view start before it is told to hide.
    Frame();
    view.HideAndDestroy();
    // At eight ticks a second the first step comes after 0.125 seconds, so the fade has moved by
    // now but, at 0.3 seconds, not ended.
    FramesFor(0.17); // past the first step of either shared tick
    EXPECT_LT(group->alpha(), 1);
    FramesFor(0.4);
    // The extended fade alone would keep its object. The view waits for the fade's end and then
    // destroys the object itself.
    EXPECT_FALSE(group.Get());
}

TEST_F(EffectTests, DisabledMidRunShowsTheEndAtOnceAndCanRunAgain) {
    auto& scale = On<Effects::ScaleIn>("Scaled");
    scale.PlayImmadiately = false;
    scale.Duration = 1;
    scale.Animate();
    FramesFor(0.3);
    auto& rect = engine::RectOf(scale.gameObject());
    EXPECT_LT(rect.localScale().x, 1);
    // No frame runs between this and the checks. The disable itself has to jump to the full scale
    // and end the run, or the object would come back half scaled.
    scale.gameObject().SetActive(false);
    EXPECT_EQ(rect.localScale().x, 1);
    EXPECT_FALSE(scale.IsAnimating());

    scale.gameObject().SetActive(true);
    scale.Animate();
    EXPECT_TRUE(scale.IsAnimating());
    // Animate shows the start state at once, before the first tick.
    EXPECT_EQ(rect.localScale().x, 0);
}

TEST_F(EffectTests, AViewFadesInWhenShownAndOutWhenHidden) {
    engine::GameObject& object = engine::GameObject::Create("View");
    engine::RectOf(object);
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& in = object.AddComponent<Effects::UIFadeIn>();
    // Otherwise the fade in would start with the object and disturb the hide that is tested first.
    in.PlayImmadiately = false;
    in.Duration = 0.25f;
    object.AddComponent<Effects::UIFadeOut>().Duration = 0.2f;
    auto& view = object.AddComponent<Component::UIComponent>();
    Frame();

    view.Hide();
    EXPECT_TRUE(object.activeSelf()); // fading
    FramesFor(0.5);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(group.alpha(), 0);

    view.Show();
    // The object has to be active for its fade to run, so it is switched on at once while the
    // alpha still stands at 0.
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(group.alpha(), 0);
    // Five frames are about 0.167 seconds, past the 0.125 of a slow tick.
    for (int i = 0; i < 5; ++i) // past the first step of the shared tick
        Frame();
    EXPECT_GT(group.alpha(), 0);
    FramesFor(0.5);
    EXPECT_EQ(group.alpha(), 1);
    // The view counts its show effects as finished once the fade of 0.25 seconds has reached full
    // alpha.
    EXPECT_TRUE(view.GetHasAllShowEffectsFinished());
}
