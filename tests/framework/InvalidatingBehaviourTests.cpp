/*
 * Pins down when an InvalidatingBehaviour validates and which of its steps run. A counting
 * subclass sits on a game object, a test-mode player loop is stepped frame by frame, and the
 * counters or recorded step names are compared afterwards. Invalidating only raises flags and
 * schedules; commit, measure and layout follow later, in that order, each for its own flag.
 * Creation itself causes one validation, so tests that count from zero first let that frame pass
 * through Settled.
 */
#include "UtilsLogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "framework/Framework.h"
#include "framework/components/InvalidatingBehaviour.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using Common::Behaviour::InvalidatingBehaviour;

namespace {

// Counts the steps it runs; hooks let a test act inside a step.
class Counting : public InvalidatingBehaviour {
public:
    // Settled zeroes the first four only. The listener counts keep what creation added, one each.
    int validations = 0, commits = 0, measures = 0, layouts = 0, listenerAdds = 0, listenerRemoves = 0;
    std::function<void()> duringCommit;
    std::vector<std::string> steps;

    // Counts before the base call, so a validation whose step throws is counted as well.
    void Validate() override {
        ++validations;
        InvalidatingBehaviour::Validate();
    }
    using InvalidatingBehaviour::CallLater;

protected:
    // The commit is recorded first and the hook runs last, so a hook that throws leaves the commit
    // counted and keeps the later steps from running.
    void CommitProperties() override {
        ++commits;
        steps.push_back("commit");
        InvalidatingBehaviour::CommitProperties();
        if (duringCommit) duringCommit();
    }
    void Measure() override {
        ++measures;
        steps.push_back("measure");
        InvalidatingBehaviour::Measure();
    }
    void UpdateLayout() override {
        ++layouts;
        steps.push_back("layout");
        InvalidatingBehaviour::UpdateLayout();
    }
    // The base implementation calls RemoveListeners, so each pass through here raises the remove
    // count as well as the add count.
    void AddListeners() override {
        InvalidatingBehaviour::AddListeners();
        ++listenerAdds;
    }
    void RemoveListeners() override { ++listenerRemoves; }
};

class InvalidatingBehaviourTests : public UtilsLogCapture {
protected:
    // Builds the component and runs its first frame (enable and start validations).
    Counting& Settled() {
        Counting& component = engine::GameObject::Create("Probe").AddComponent<Counting>();
        Frame();
        component.validations = component.commits = component.measures = component.layouts = 0;
        component.steps.clear();
        return component;
    }
    void Frame() { loop.Step(1.0 / 30); }

    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
};

} // namespace

TEST_F(InvalidatingBehaviourTests, TenInvalidationsGiveOneValidationAtTheEndOfTheFrame) {
    Counting& component = Settled();
    for (int i = 0; i < 10; ++i)
        component.Invalidate();
    EXPECT_EQ(component.validations, 0);
    Frame();
    EXPECT_EQ(component.validations, 1);
    EXPECT_EQ(component.commits, 1);
    // A frame without a new invalidation adds nothing, because the validation has used up its
    // flag.
    Frame();
    EXPECT_EQ(component.validations, 1);
}

TEST_F(InvalidatingBehaviourTests, EnableAndStartInvalidateOnceForTheFirstFrame) {
    // Settled is not used here, since it would zero the very counts this test reads.
    Counting& component = engine::GameObject::Create("Probe").AddComponent<Counting>();
    Frame();
    EXPECT_EQ(component.validations, 1);
    EXPECT_EQ(component.commits, 1);
}

TEST_F(InvalidatingBehaviourTests, StepsRunOnlyForTheirFlagsAndSizeOrLayoutMarkProperties) {
    // Invalidate takes its flags in the order properties, size, layout. With (false, true, false)
    // only measure runs, while InvalidateSize also marks the properties and so puts a commit in
    // front of it.
    struct Case {
        const char* name;
        std::function<void(Counting&)> invalidate;
        std::vector<std::string> steps;
    } cases[] = {
        {"size flag only", [](Counting& c) { c.Invalidate(false, true, false); }, {"measure"}},
        {"InvalidateSize", [](Counting& c) { c.InvalidateSize(); }, {"commit", "measure"}},
        {"InvalidateLayout", [](Counting& c) { c.InvalidateLayout(); }, {"commit", "layout"}},
        {"all", [](Counting& c) { c.Invalidate(true, true, true); }, {"commit", "measure", "layout"}},
    };
    for (const auto& c : cases) {
        // Each case gets a new component. Those of earlier cases still exist but are not
        // invalidated again, and their steps are recorded separately.
        Counting& component = Settled();
        c.invalidate(component);
        Frame();
        EXPECT_EQ(component.steps, c.steps) << c.name;
    }
}

TEST_F(InvalidatingBehaviourTests, InvalidateSizeWithSizeAlreadyDirtyMarksNothing) {
    Counting& component = Settled();
    component.Invalidate(false, true, false);
    // The size flag is already raised: the properties are not marked either.
    component.InvalidateSize();
    Frame();
    EXPECT_EQ(component.steps, std::vector<std::string>{"measure"});
}

TEST_F(InvalidatingBehaviourTests, InactiveComponentRecordsFlagsAndValidatesOnceWhenEnabled) {
    Counting& component = Settled();
    component.gameObject().SetActive(false);
    // While inactive the size and layout flags are kept but no validation is scheduled.
    component.Invalidate(false, true, true);
    component.InvalidateProperties(); // does nothing at all while inactive
    Frame();
    EXPECT_EQ(component.validations, 0);

    // Enabling invalidates the properties and schedules the validation. That is where the commit
    // comes from, while measure and layout come from the flags kept above.
    component.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(component.validations, 1);
    EXPECT_EQ(component.steps, (std::vector<std::string>{"commit", "measure", "layout"}));
}

TEST_F(InvalidatingBehaviourTests, DeactivatedBeforeTheEndOfFrameValidatesAfterReenabling) {
    Counting& component = Settled();
    component.Invalidate(false, true, false);
    // The validation is already scheduled at this point. It is skipped for the inactive component,
    // but the size flag survives and is served after activation.
    component.gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(component.validations, 0);

    component.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(component.validations, 1);
    EXPECT_EQ(component.steps, (std::vector<std::string>{"commit", "measure"}));
}

TEST_F(InvalidatingBehaviourTests, CommitRequestingLayoutRunsItInTheSameValidation) {
    Counting& component = Settled();
    // The hook raises the layout flag while the commit is still running. Layout is looked at after
    // the commit, so it runs in the same validation and needs no second one.
    component.duringCommit = [&] { component.InvalidateLayout(); };
    component.Invalidate();
    Frame();
    EXPECT_EQ(component.steps, (std::vector<std::string>{"commit", "layout"}));
    EXPECT_EQ(component.validations, 1);

    // The properties flag raised during the commit waits for the next invalidation.
    component.duringCommit = nullptr;
    Frame();
    EXPECT_EQ(component.validations, 1);
    // Passes false for the properties, so the second commit can only come from the flag left over
    // from the hook.
    component.Invalidate(false);
    Frame();
    EXPECT_EQ(component.commits, 2);
}

TEST_F(InvalidatingBehaviourTests, FailingStepIsLoggedAndTheNextInvalidationSchedulesAgain) {
    Counting& component = Settled();
    component.duringCommit = [] { throw std::runtime_error("commit failed"); };
    // Commit comes before measure, so the exception leaves measure undone and its flag raised.
    component.Invalidate(true, true, false);
    Frame();
    EXPECT_EQ(component.measures, 0);
    EXPECT_FALSE(log.lines.empty());

    component.duringCommit = nullptr;
    // Raises no size flag itself; the one measure counted below is the step left over from the
    // failed validation. The validation count of 2 includes the failed one.
    component.Invalidate(false);
    Frame();
    EXPECT_EQ(component.validations, 2);
    EXPECT_EQ(component.measures, 1);
}

TEST_F(InvalidatingBehaviourTests, AddListenersBeginsWithRemoveListenersAndDisableRemoves) {
    Counting& component = Settled();
    EXPECT_EQ(component.listenerAdds, 1);
    EXPECT_EQ(component.listenerRemoves, 1);
    // Disabling removes once, from 1 to 2. Enabling again removes before it adds, which gives 3
    // removes and 2 adds.
    component.SetEnabled(false);
    EXPECT_EQ(component.listenerRemoves, 2);
    component.SetEnabled(true);
    EXPECT_EQ(component.listenerAdds, 2);
    EXPECT_EQ(component.listenerRemoves, 3);
}

TEST_F(InvalidatingBehaviourTests, CallLaterRunsAtEndOfFrameOnlyForActiveComponents) {
    Counting& component = Settled();
    int calls = 0;
    EXPECT_TRUE(component.CallLater([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    component.gameObject().SetActive(false);
    // An inactive component refuses the call and returns false. The action is dropped and not kept
    // for later, so the count stays at 1.
    EXPECT_FALSE(component.CallLater([&] { ++calls; }));
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(InvalidatingBehaviourTests, StoppingTheComponentsRoutinesKeepsThePendingValidation) {
    // Flashing cells stop their routines on every flash: their validation must still run, once.
    Counting& component = Settled();
    component.Invalidate();
    component.StopAllRoutines();
    Frame();
    EXPECT_EQ(component.validations, 1);
    // Invalidating once more shows that stopping the routines did not leave the component
    // believing a validation was still pending.
    component.Invalidate();
    Frame();
    EXPECT_EQ(component.validations, 2);
}

TEST_F(InvalidatingBehaviourTests, ValidatesInTheCommitPhaseOfTheFrameOfTheChangeBeforeLayoutAndRender) {
    struct Case {
        const char* name;
        engine::FramePhase invalidatedIn;
        int frameOfValidation; // 1: the same frame, 2: the next
    } cases[] = {
        {"update", engine::FramePhase::Update, 1},
        {"late update", engine::FramePhase::LateUpdate, 1},
        {"post-layout, a second round", engine::FramePhase::PostLayout, 1},
        {"render", engine::FramePhase::Render, 2},
        {"end of frame", engine::FramePhase::EndOfFrame, 2},
    };
    for (const auto& c : cases) {
        Counting& component = Settled();
        // The two lists grow together: entry i of frames is the frame in which entry i of phases
        // was recorded.
        std::vector<engine::FramePhase> phases;
        std::vector<std::int64_t> frames;
        component.duringCommit = [&] {
            phases.push_back(engine::PlayerLoop::currentPhase());
            frames.push_back(engine::Time::frameCount());
        };
        bool done = false;
        auto once = engine::PlayerLoop::AddHook(c.invalidatedIn, [&] {
            // The hook runs again in the second frame. std::exchange returns the old value, so
            // only the first call gets past this line and there is a single invalidation.
            if (std::exchange(done, true)) return;
            component.Invalidate();
        });
        // Layouts that run before the commit are recorded too, which is why the checks look for
        // the commit and then at the entry right after it.
        auto layouts = engine::PlayerLoop::AddHook(engine::FramePhase::Layout, [&] {
            phases.push_back(engine::FramePhase::Layout);
            frames.push_back(engine::Time::frameCount());
        });
        // The count the next frame will have. A change in the render phase is expected at first +
        // 2 - 1, one frame later; a change in update at first + 1 - 1, the same frame.
        const std::int64_t first = engine::Time::frameCount() + 1;
        Frame();
        // The second frame is needed for changes made in render or at the end of a frame, and
        // shows for the others that no further commit follows.
        Frame();
        // The commit, then a layout after it in the same frame.
        const auto commit = std::find(phases.begin(), phases.end(), engine::FramePhase::Commit);
        ASSERT_NE(commit, phases.end()) << c.name;
        const auto index = commit - phases.begin();
        EXPECT_EQ(frames[index], first + c.frameOfValidation - 1) << c.name;
        // Stops the test before index + 1 is read past the end of the lists.
        ASSERT_LT(index + 1, static_cast<long>(phases.size())) << c.name;
        EXPECT_EQ(phases[index + 1], engine::FramePhase::Layout) << c.name;
        EXPECT_EQ(frames[index + 1], frames[index]) << c.name;
        EXPECT_EQ(component.commits, 1) << c.name;
    }
}
