// The view base on the frame's commit step: setters and their invalidation, show and hide with and
// without effects, measuring and laying out in the frame of the change, and bindings that end with the
// component's enabled time.
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "framework/Framework.h"
#include "framework/values/BindableObject.h"
#include "tests/support/LogCapture.h"
#include "ui/component/UIComponent.h"
#include "ui/component/UIComponentFitter.h"
#include "ui/effects/EffectIn.h"
#include "ui/effects/EffectOut.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Quillory::Sprigo::UI;
using Component::IUIComponent;
using Component::UIComponent;

// Runs a view component through setters, show and hide, layout and bindings, using a probe that
// counts the hooks it passes. A player loop is stepped by hand, so a test can tell what a call
// does at once from what waits for the next frame. Where work from creation would blur a count, a
// frame is stepped first and the counters are zeroed. Effects take many frames, and the tests step
// until a condition holds or a bound is reached. A stacking layout records the child heights it is
// handed, which shows when a measured size reaches the parent.
class Probe : public UIComponent {
public:
    int commits = 0, measures = 0, layouts = 0, shown = 0, hidden = 0;
    // Starts on a phase other than Commit, so a later check for Commit passes only if a layout has
    // really run there.
    engine::FramePhase layoutPhase = engine::FramePhase::Time;
    // While this is null, AddListeners binds nothing. Setting it on a running component has no
    // effect until the component is disabled and enabled again.
    std::shared_ptr<Common::Model::VO::BindableObject<int>> watched;

    using UIComponent::Bind;

protected:
    // Runs again when the component is enabled, so the binding is made anew and a value assigned
    // in the meantime is picked up.
    void AddListeners() override {
        UIComponent::AddListeners();
        if (watched) Bind(watched, this, &Probe::Invalidate);
    }
    // Counts and then hands on to the base, as Measure and UpdateLayout do, so the component still
    // does its real work.
    void CommitProperties() override {
        ++commits;
        UIComponent::CommitProperties();
    }
    void Measure() override {
        ++measures;
        UIComponent::Measure();
    }
    void UpdateLayout() override {
        ++layouts;
        // Read during the pass itself, because the loop has moved on to later phases by the time
        // Step returns.
        layoutPhase = engine::PlayerLoop::currentPhase();
        UIComponent::UpdateLayout();
    }
    void ShowFinished() override { ++shown; }
    void HideFinished() override {
        ++hidden;
        UIComponent::HideFinished();
    }
};

// Stacks the children top to bottom, each at the larger of its preferred and measured height, and
// records the measured heights it was handed.
class StackLayout : public engine::Component, public Component::Layouts::ILayout {
public:
    // Holds the last pass only. Several passes in one frame leave just the heights of the final
    // one.
    std::vector<float> observedHeights;
    // Works downwards from y = 0 with y falling: children given heights of 33 and 20 land at 0 and
    // -33.
    void ApplyLayout(IUIComponent& parent, const std::vector<IUIComponent*>& children) override {
        float y = 0;
        observedHeights.clear();
        for (IUIComponent* child : children) {
            observedHeights.push_back(child->ObservedHeight());
            child->SetX(0).SetY(y);
            // Content that outgrows its preferred height opens the row: preferred 20 and observed
            // 33 give 33, while an observed 0 leaves it at 20.
            const float height = std::max(child->PreferredHeight(), child->ObservedHeight());
            child->SetWidth(parent.ObservedWidth()).SetHeight(height);
            // Setting x schedules no commit, as the setter table checks, so the new position is
            // applied explicitly.
            child->UpdatePosition();
            y -= height;
        }
    }
};

struct UIComponentTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;

    // At a thirtieth of a second a frame, an effect of 0.5 s lasts about 15 frames.
    void Frame() { loop.Step(1.0 / 30); }
    // Frames until the condition holds; fails after a bound.
    void FramesUntil(const std::function<bool()>& done) {
        // The condition is asked before each step, so one that already holds costs no frame. The
        // 300 frames are ten seconds of loop time, far beyond the longest effect here, and turn a
        // hang into a failure.
        for (int i = 0; i < 300 && !done(); ++i)
            Frame();
        // Asked once more because the loop stops on its count without testing the result of the
        // 300th frame. The condition must therefore bear being called repeatedly.
        EXPECT_TRUE(done());
    }
    // Returns a probe whose first frame is over. The commit, measure and layout counts restart at
    // 0, while shown and hidden keep their values.
    Probe& Settled(const char* name = "View") {
        engine::GameObject& object = engine::GameObject::Create(name);
        engine::RectOf(object).SetSizeDelta({100, 50});
        Probe& probe = object.AddComponent<Probe>();
        Frame();
        probe.commits = probe.measures = probe.layouts = 0;
        return probe;
    }
};

} // namespace

TEST_F(UIComponentTests, SettersFireOnARealChangeAndOnlySizesSchedule) {
    struct Case {
        const char* name;
        std::function<void(UIComponent&, float)> set;
        std::function<engine::Event<float>&(UIComponent&)> event;
        // Tells whether a change must lead to a commit and a measure in the next frame. Position
        // and order raise their event without either.
        bool schedules;
    } cases[] = {
        {"width", [](UIComponent& c, float v) { c.SetWidth(v); }, [](UIComponent& c) -> auto& { return c.OnWidthChanged; }, true},
        {"preferred height", [](UIComponent& c, float v) { c.SetPreferredHeight(v); },
         [](UIComponent& c) -> auto& { return c.OnPreferredHeightChanged; }, true},
        {"maximum width", [](UIComponent& c, float v) { c.SetMaximumWidth(v); },
         [](UIComponent& c) -> auto& { return c.OnMaximumWidthChanged; }, true},
        {"observed height", [](UIComponent& c, float v) { c.SetObservedHeight(v); },
         [](UIComponent& c) -> auto& { return c.OnObservedHeightChanged; }, true},
        {"x", [](UIComponent& c, float v) { c.SetX(v); }, [](UIComponent& c) -> auto& { return c.OnXChanged; }, false},
        {"order", [](UIComponent& c, float v) { c.SetOrder(v); }, [](UIComponent& c) -> auto& { return c.OnOrderChanged; }, false},
    };
    for (const auto& c : cases) {
        // A new probe for each row keeps the counts and the listener of one setter out of the
        // next.
        Probe& probe = Settled();
        std::vector<float> heard;
        c.event(probe).AddListener([&](float v) { heard.push_back(v); });
        // Relies on 0 being what a settled component holds. That goes for the width and observed
        // height too, although the rect is 100 by 50, as no fitter has measured it.
        c.set(probe, 0); // the current value
        Frame();
        EXPECT_TRUE(heard.empty()) << c.name;
        EXPECT_EQ(probe.commits, 0) << c.name;

        c.set(probe, 12);
        // The repeat must stay silent: the listener hears one 12, not two.
        c.set(probe, 12);
        EXPECT_EQ(heard, std::vector<float>{12}) << c.name;
        Frame();
        // Two calls before the frame still give a single commit.
        EXPECT_EQ(probe.commits, c.schedules ? 1 : 0) << c.name;
        EXPECT_EQ(probe.measures, c.schedules ? 1 : 0) << c.name;
    }
}

// After the setup no frame is stepped, so what is checked here has to happen inside the calls
// themselves.
TEST_F(UIComponentTests, WithoutEffectsShowAndHideFinishAtOnce) {
    Probe& probe = Settled();
    probe.Show(); // already visible: nothing
    EXPECT_EQ(probe.shown, 0);

    probe.Hide();
    EXPECT_EQ(probe.hidden, 1);
    EXPECT_FALSE(probe.gameObject().activeSelf());
    EXPECT_FALSE(probe.IsHiding);
    probe.Hide(); // already hidden: IsHiding untouched
    EXPECT_FALSE(probe.IsHiding);
    EXPECT_EQ(probe.hidden, 1);

    probe.Show();
    EXPECT_TRUE(probe.gameObject().activeSelf());
    EXPECT_EQ(probe.shown, 1);
}

TEST_F(UIComponentTests, HideEffectsKeepTheObjectUntilTheLastEndsAndAShowStopsThem) {
    engine::GameObject& object = engine::GameObject::Create("View");
    // The two durations differ so that there is a stretch, from about frame 15 to frame 30, in
    // which one effect has ended and the other still holds the object active.
    auto& fade = object.AddComponent<Effects::EffectOut>();
    fade.Duration = 0.5f;
    auto& slide = object.AddComponent<Effects::EffectOut>();
    slide.Duration = 1;
    Probe& probe = object.AddComponent<Probe>();
    Frame();

    probe.Hide();
    EXPECT_TRUE(probe.IsHiding);
    EXPECT_TRUE(object.activeSelf());
    FramesUntil([&] { return !fade.IsAnimating(); });
    EXPECT_TRUE(object.activeSelf()); // the longer one still runs
    EXPECT_FALSE(probe.GetHasAllHideEffectsFinished());
    FramesUntil([&] { return !object.activeSelf(); });
    // A lower bound is enough here; the exact count for each play is checked in the finishing hook
    // test.
    EXPECT_GE(probe.hidden, 1);
    EXPECT_FALSE(probe.IsHiding);

    // A show in the middle of a hide stops the hide: its finishing hook never runs.
    probe.Show();
    // Taken after the show, because the completed hide above has already been counted.
    const int hiddenBefore = probe.hidden;
    probe.Hide();
    probe.Show();
    // Forty frames are about 1.33 s, longer than the 1 s slide, so a hide that had not been
    // stopped would have finished and raised the count.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(probe.hidden, hiddenBefore);
    EXPECT_TRUE(object.activeSelf());
    // Stopped effects count as finished, so a hide that was cut short does not leave this false.
    EXPECT_TRUE(probe.GetHasAllHideEffectsFinished());
}

TEST_F(UIComponentTests, ShowEffectsRunBeforeShowFinishedAndAnInactiveParentFinishesAtOnce) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    engine::GameObject& object = engine::GameObject::Create("View", &parent);
    auto& effect = object.AddComponent<Effects::EffectIn>();
    effect.PlayImmadiately = false;
    effect.Duration = 0.3f;
    Probe& probe = object.AddComponent<Probe>();
    Frame();
    // The object is inactive as soon as this returns, which gives the next Show a hidden view to
    // start from.
    probe.SetIsVisible(false, false);
    EXPECT_FALSE(object.activeSelf());

    probe.Show();
    // The hook waits for the effect, unlike in a view without effects, where it runs inside Show.
    EXPECT_EQ(probe.shown, 0);
    EXPECT_TRUE(effect.IsAnimating());
    FramesUntil([&] { return probe.shown > 0; });
    EXPECT_TRUE(probe.GetHasAllShowEffectsFinished());

    probe.SetIsVisible(false, false);
    // Under an inactive parent nothing of an animation would be seen, so the hook must run inside
    // Show: the count rises by one with no frame stepped.
    parent.SetActive(false);
    const int shownBefore = probe.shown;
    probe.Show(); // under a hidden parent: no animation
    EXPECT_EQ(probe.shown, shownBefore + 1);
    EXPECT_FALSE(effect.IsAnimating());
}

TEST_F(UIComponentTests, FinishingHooksRunOncePerPlayAlsoTheFirstAfterEnabling) {
    // Per row: how many effects of each kind, and whether the component was re-enabled before the plays.
    struct Case {
        int effects;
        bool reenabled;
    } cases[] = {{1, false}, {2, false}, {1, true}, {2, true}};
    for (const Case& c : cases) {
        engine::GameObject& object = engine::GameObject::Create("View");
        for (int i = 0; i < c.effects; ++i) {
            auto& in = object.AddComponent<Effects::EffectIn>();
            in.PlayImmadiately = false;
            // Two effects get 0.2 s and 0.3 s and so end in different frames. A hook run for each
            // effect instead of each play would count 2 after the first play.
            in.Duration = 0.2f + 0.1f * static_cast<float>(i);
            object.AddComponent<Effects::EffectOut>().Duration = 0.2f + 0.1f * static_cast<float>(i);
        }
        Probe& probe = object.AddComponent<Probe>();
        Frame();
        // Enabling again runs AddListeners a second time. Subscriptions left over from the first
        // time would run the hooks twice in a play.
        if (c.reenabled) {
            probe.SetEnabled(false);
            probe.SetEnabled(true);
        }
        for (int play = 1; play <= 3; ++play) {
            // The hide comes first because the view starts visible, where a Show does nothing.
            probe.Hide();
            FramesUntil([&] { return !object.activeSelf(); });
            EXPECT_EQ(probe.hidden, play) << c.effects << c.reenabled;
            probe.Show();
            FramesUntil([&] { return probe.GetHasAllShowEffectsFinished(); });
            // One frame more gives a late or repeated call of the hook time to appear in the
            // count.
            Frame();
            EXPECT_EQ(probe.shown, play) << c.effects << c.reenabled;
        }
    }
}

TEST_F(UIComponentTests, CloseDestroysAtTheEndOfTheFrameWhenHiddenAndAfterTheHideWhenVisible) {
    Probe& hidden = Settled("Hidden");
    hidden.SetIsVisible(false, false);
    // The probe reference is dead once its object is destroyed, so the test asks this handle,
    // which then gives null.
    engine::Ref<engine::GameObject> hiddenObject(hidden.gameObject());
    hidden.Close();
    EXPECT_TRUE(hiddenObject.Get());
    Frame();
    EXPECT_FALSE(hiddenObject.Get());

    engine::GameObject& object = engine::GameObject::Create("Visible");
    // About six frames long, so one frame after Close the hide is still running and the object
    // must still exist.
    object.AddComponent<Effects::EffectOut>().Duration = 0.2f;
    Probe& visible = object.AddComponent<Probe>();
    Frame();
    engine::Ref<engine::GameObject> visibleObject(object);
    visible.Close();
    Frame();
    EXPECT_TRUE(visibleObject.Get());
    FramesUntil([&] { return !visibleObject.Get(); });
}

TEST_F(UIComponentTests, AChildsMeasuredSizeReLaysItsParentOutInTheSameFrameBeforeRender) {
    engine::GameObject& parentObject = engine::GameObject::Create("List");
    engine::RectOf(parentObject).SetSizeDelta({200, 300});
    auto& layout = parentObject.AddComponent<StackLayout>();
    engine::GameObject& childObject = engine::GameObject::Create("Row", &parentObject);
    auto& rowRect = engine::RectOf(childObject);
    // With both anchors on one point the size delta is the row's real size, here 200 by 20, and
    // the top left pivot makes y = 0 the top of the list.
    rowRect.SetAnchors({0, 1}, {0, 1});
    rowRect.SetPivot({0, 1});
    rowRect.SetSizeDelta({200, 20});
    // Must come before the parent's probe, which looks for its direct children when it is created.
    Probe& child = childObject.AddComponent<Probe>();
    child.SetPreferredHeight(20);
    childObject.AddComponent<Component::UIComponentFitter>();
    Probe& parent = parentObject.AddComponent<Probe>();
    parent.SetWidth(200).SetHeight(300); // its layout pass also places the list itself
    parentObject.AddComponent<Component::UIComponentFitter>(); // measures the components already there
    ASSERT_EQ(parent.GetChildren().size(), 1u); // found among the direct children when created
    Frame();
    EXPECT_EQ(child.ObservedHeight(), 20);
    EXPECT_EQ(parent.ObservedWidth(), 200);

    // The row grows in an update (its content did); the same frame measures it after the layout and lays
    // the list out again with the measured height, before render.
    auto grow = engine::PlayerLoop::AddHook(engine::FramePhase::Update, [&] { rowRect.SetSizeDelta({200, 33}); });
    std::vector<float> heardAtRender;
    // Copies the heights of the latest layout when rendering starts. A layout that came only in
    // the next frame would leave 20 here.
    auto render = engine::PlayerLoop::AddHook(engine::FramePhase::Render, [&] { heardAtRender = layout.observedHeights; });
    Frame();
    EXPECT_EQ(heardAtRender, std::vector<float>{33});
    EXPECT_EQ(parent.layoutPhase, engine::FramePhase::Commit);
    // The layout took the larger of the preferred 20 and the measured 33.
    EXPECT_EQ(child.Height(), 33);
    EXPECT_EQ(child.ObservedHeight(), 33);
    // The hook would go on setting the size in every update; the frames below need one without a
    // change.
    grow.Remove();

    // Settled: no further layout while nothing changes.
    parent.layouts = 0;
    Frame();
    Frame();
    // Measuring 33 on a row already set to 33 is no change, so measure and layout must not keep
    // waking each other.
    EXPECT_EQ(parent.layouts, 0);
}

TEST_F(UIComponentTests, ChildrenComeAndGoWithTheirSubscriptions) {
    Probe& parent = Settled("Parent");
    Probe& first = Settled("First");
    Probe& second = Settled("Second");
    parent.layouts = 0;
    parent.AddChildren({});
    Frame();
    EXPECT_EQ(parent.layouts, 0); // an empty list changes nothing

    // The first child is named twice but is taken once, so three entries give two children.
    parent.AddChildren({&first, &second, &first});
    EXPECT_EQ(parent.GetChildren().size(), 2u);
    EXPECT_EQ(first.gameObject().parent(), &parent.gameObject());
    EXPECT_TRUE(first.IsChildOf(&parent));
    Frame();
    // The children added by one call share a single layout.
    EXPECT_EQ(parent.layouts, 1);

    engine::Ref<engine::GameObject> secondObject(second.gameObject());
    // With true the child's object is destroyed inside the call, so the reference to it must not
    // be used afterwards. With false the child is only released.
    parent.RemoveChild(&second, true);
    EXPECT_FALSE(secondObject.Get()); // at once
    EXPECT_EQ(parent.GetChildren().size(), 1u);
    parent.RemoveChild(&first, false);
    EXPECT_EQ(first.Parent(), nullptr);
    EXPECT_EQ(first.gameObject().parent(), &parent.gameObject()); // the transform stays
}

TEST_F(UIComponentTests, ABindingInvalidatesWhileEnabledAndEndsWhenDisabled) {
    auto value = Common::Model::VO::BindableObject<int>::InstanceOf(1);
    engine::GameObject& object = engine::GameObject::Create("Bound");
    Probe& probe = object.AddComponent<Probe>();
    probe.watched = value;
    // The value was still null when the component was added, so enabling has to happen again
    // before it is bound.
    probe.SetEnabled(false);
    probe.SetEnabled(true); // binds in AddListeners
    Frame();
    probe.commits = 0;

    value->SetValue(2);
    Frame();
    EXPECT_EQ(probe.commits, 1);
    EXPECT_EQ(value->OnValueChanged.Count(), 1u);

    probe.SetEnabled(false);
    // With no listener left, the change to 3 below cannot reach the disabled view.
    EXPECT_EQ(value->OnValueChanged.Count(), 0u);
    value->SetValue(3);
    probe.SetEnabled(true); // binds again, once
    EXPECT_EQ(value->OnValueChanged.Count(), 1u);

    // A bindable dropped by its model before the view: unbinding it later is harmless.
    probe.watched.reset();
    value.reset();
    // By now neither the test nor the probe holds the bindable, and the binding still has to end
    // cleanly.
    probe.SetEnabled(false);
}
