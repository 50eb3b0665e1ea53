/*
 * Checks when coroutines started on a component resume, how they nest and fail, and what ends
 * them, and then covers delayed invocations. StartRoutine runs a body at once up to its first
 * wait; after that the stepped frames carry it on, and it leaves a Mark, a text or a count behind
 * for the test to compare. A routine is bound to its component: disabling, deactivating or
 * destroying that ends the routine, while invocations end only with destruction. Routines here
 * take lists and counters by reference, so those must outlive them.
 */
#include "engine/core/Routine.h"

#include "EngineTestSupport.h"
#include "engine/core/AsyncOperation.h"

#include <memory>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

// Where a routine resumed: frame number and phase.
struct Mark {
    std::int64_t frame;
    FramePhase phase;
    // ElementsAre needs the equality to compare marks, and the stream operator makes a failed
    // comparison readable.
    friend bool operator==(const Mark&, const Mark&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Mark& mark) {
        return out << "frame " << mark.frame << " phase " << static_cast<int>(mark.phase);
    }
};

Mark Here() {
    return {Time::frameCount(), PlayerLoop::currentPhase()};
}

// Records its destruction, to see that a stopped routine's frame is destroyed.
struct Witness {
    // Keeps the address of the flag, so the bool must outlive the coroutine that holds this
    // object.
    explicit Witness(bool& flag)
        : destroyed(&flag) {}
    ~Witness() { *destroyed = true; }
    bool* destroyed;
};

class Runner : public Component {};

class RoutineTest : public EngineTest {
protected:
    // Initialised after the EngineTest base, so it can rely on what that base's constructor sets
    // up. Each test gets a fresh fixture and with it a fresh runner.
    Runner& runner = GameObject::Create("Runner").AddComponent<Runner>();
    std::vector<Mark> marks;
};

struct WaitCase {
    // Becomes part of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    // A function that makes the routine, not the routine itself: the marks list belongs to a
    // fixture that does not exist yet when the cases are listed.
    std::function<Routine(std::vector<Mark>&)> routine;
    double timeScale;
    Mark expected;
};

Routine AfterNextFrame(std::vector<Mark>& marks) {
    co_await NextFrame();
    marks.push_back(Here());
}
Routine AfterEndOfFrame(std::vector<Mark>& marks) {
    co_await EndOfFrame();
    marks.push_back(Here());
}
Routine AfterSeconds(std::vector<Mark>& marks) {
    co_await WaitForSeconds(0.1);
    marks.push_back(Here());
}
Routine AfterZeroSeconds(std::vector<Mark>& marks) {
    co_await WaitForSeconds(0);
    marks.push_back(Here());
}
Routine AfterRealSeconds(std::vector<Mark>& marks) {
    co_await WaitForSecondsRealtime(0.1);
    marks.push_back(Here());
}
Routine AfterSatisfiedCondition(std::vector<Mark>& marks) {
    co_await WaitUntil([] { return true; });
    marks.push_back(Here());
}
Routine AfterThirdFrameCondition(std::vector<Mark>& marks) {
    co_await WaitUntil([] { return Time::frameCount() >= 3; });
    // The wait above ends in frame 3, where this condition still holds (3 < 5), so the routine
    // goes on waiting until frame 5 makes it false.
    co_await WaitWhile([] { return Time::frameCount() < 5; });
    marks.push_back(Here());
}

class WaitResumeTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Each routine is started in frame 1's Update at 30 frames a second (time 1/30).
TEST_P(WaitResumeTest, ResumesOnTheDocumentedFrameAndPhase) {
    const WaitCase& waitCase = GetParam();
    Time::SetTimeScale(waitCase.timeScale);
    auto& starter = GameObject::Create("Starter").AddComponent<Probe>(events);
    starter.onUpdate = [&](Probe& self) {
        // Starting inside Update puts the start ahead of frame 1's own routine phase. NextFrame
        // must not be resumed by that phase; it has to wait for frame 2.
        if (Time::frameCount() == 1) self.StartRoutine(waitCase.routine(marks));
    };
    // Runs past the latest expected resume, frame 7, so that a late or repeated mark would show.
    Frames(10);
    EXPECT_THAT(marks, ElementsAre(waitCase.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitResumeTest,
    ::testing::Values(
        WaitCase{"NextFrame", AfterNextFrame, 1, {2, FramePhase::Routines}},
        WaitCase{"EndOfFrame", AfterEndOfFrame, 1, {1, FramePhase::EndOfFrame}},
        // start 1/30 + 0.1 = 4/30: frame 4
        WaitCase{"Seconds", AfterSeconds, 1, {4, FramePhase::Routines}},
        WaitCase{"ZeroSeconds", AfterZeroSeconds, 1, {2, FramePhase::Routines}},
        // half speed: start 1/60 + 0.1 = 7/60: frame 7
        WaitCase{"SecondsScaled", AfterSeconds, 0.5, {7, FramePhase::Routines}},
        WaitCase{"RealtimeIgnoresScale", AfterRealSeconds, 0.5, {4, FramePhase::Routines}},
        WaitCase{"SatisfiedConditionContinuesAtOnce", AfterSatisfiedCondition, 1, {1, FramePhase::Update}},
        WaitCase{"Conditions", AfterThirdFrameCondition, 1, {5, FramePhase::Routines}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, RoutineRunsAtOnceUpToItsFirstWait) {
    // The lambda captures nothing and takes what it needs as parameters. Captures would live in
    // the lambda object, which can be gone when the coroutine resumes, whereas parameters are kept
    // in the coroutine's frame.
    auto body = [](std::vector<Mark>& out) -> Routine {
        out.push_back(Here());
        co_await NextFrame();
        out.push_back(Here());
    };
    auto handle = runner.StartRoutine(body(marks));
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_TRUE(handle.IsRunning());
    Frames(1);
    EXPECT_EQ(marks.size(), 2u);
    EXPECT_FALSE(handle.IsRunning());
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child begins");
    co_await NextFrame();
    log.push_back("child after frame " + std::to_string(Time::frameCount()));
    co_await NextFrame();
    log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent begins");
    co_await Child(log);
    log.push_back("parent resumes in frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    runner.StartRoutine(Parent(events));
    Frames(3);
    // The start happens before any frame. The child's two waits end in frames 1 and 2, and the
    // parent goes on in frame 2 as well, losing no frame in the handover.
    EXPECT_THAT(events, ElementsAre("parent begins", "child begins", "child after frame 1", "child ends",
                                    "parent resumes in frame 2"));
}

Routine ThrowingChild() {
    // The wait moves the throw to a later resume, so the exception has to travel through the
    // awaiting parent and not out of StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("child failed");
}

TEST_F(RoutineTest, ExceptionOfANestedRoutineReachesTheParent) {
    auto parent = [](std::vector<std::string>& log) -> Routine {
        try {
            co_await ThrowingChild();
        } catch (const std::exception& e) {
            log.push_back(std::string("caught ") + e.what());
        }
    };
    runner.StartRoutine(parent(events));
    Frames(2);
    EXPECT_THAT(events, ElementsAre("caught child failed"));
    // The parent caught the exception, so nothing may be logged; one that leaves the outermost
    // routine is logged, as a later test shows.
    EXPECT_TRUE(logs.empty());
}

Routine GuardedChild(bool& destroyed, int& steps) {
    Witness witness(destroyed);
    // The loop has no end of its own, so the witness fires only when the coroutine's frame is
    // destroyed from outside.
    while (true) {
        co_await NextFrame();
        ++steps;
    }
}

Routine GuardedParent(bool& parentDestroyed, bool& childDestroyed, int& steps) {
    Witness witness(parentDestroyed);
    co_await GuardedChild(childDestroyed, steps);
    // Must not be reached, since the child never finishes. If stopping the child let the parent go
    // on, steps would read 3.
    ++steps;
}

TEST_F(RoutineTest, StopRoutineEndsTheRoutineAndEveryRoutineNestedUnderIt) {
    bool parentDestroyed = false, childDestroyed = false;
    int steps = 0;
    auto handle = runner.StartRoutine(GuardedParent(parentDestroyed, childDestroyed, steps));
    Frames(2);
    EXPECT_EQ(steps, 2);
    runner.StopRoutine(handle);
    EXPECT_TRUE(parentDestroyed);
    EXPECT_TRUE(childDestroyed);
    EXPECT_FALSE(handle.IsRunning());
    // Three more frames would take steps to 5 if the loop still resumed the child.
    Frames(3);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, RoutineThatStopsItselfNeverResumes) {
    RoutineHandle self;
    int steps = 0;
    auto body = [](Runner& owner, RoutineHandle& handle, int& count) -> Routine {
        co_await NextFrame();
        owner.StopRoutine(handle);
        // Still runs, because stopping does not cut off code that is already executing. The
        // routine ends at its next wait, so steps stays at 1 rather than 0 or 2.
        ++count;
        co_await NextFrame();
        ++count;
    };
    // The body binds self by reference while it is still empty. Its first wait lets this
    // assignment finish before StopRoutine reads the handle; without that wait it would be given
    // an empty one.
    self = runner.StartRoutine(body(runner, self, steps));
    Frames(3);
    EXPECT_EQ(steps, 1);
}

struct EndingCase {
    const char* name;
    std::function<void(Runner&)> end;
    bool invocationsGoOn; // only destruction cancels invocations
};

class RoutineEndingTest : public RoutineTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RoutineEndingTest, RoutinesAndInvocationsStopWithTheirComponent) {
    bool destroyed = false;
    int steps = 0, invoked = 0;
    runner.StartRoutine(GuardedChild(destroyed, steps));
    // The five frames stepped after the ending add about 0.17 seconds, more than three periods of
    // 0.05, so a repeat that goes on must raise the count.
    runner.InvokeRepeating([&] { ++invoked; }, 0.05, 0.05);
    Frames(3);
    EXPECT_EQ(steps, 3);
    GetParam().end(runner);
    // Both counts are read after the ending and not before it, because the last case steps a frame
    // of its own, in which they may still rise.
    const int invokedBefore = invoked;
    const int stepsBefore = steps;
    EXPECT_TRUE(destroyed);
    Frames(5);
    EXPECT_EQ(steps, stepsBefore);
    if (GetParam().invocationsGoOn) {
        EXPECT_GT(invoked, invokedBefore);
    } else {
        EXPECT_EQ(invoked, invokedBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RoutineEndingTest,
    ::testing::Values(EndingCase{"Disabled", [](Runner& r) { r.SetEnabled(false); }, true},
                      EndingCase{"Deactivated", [](Runner& r) { r.gameObject().SetActive(false); }, true},
                      EndingCase{"Destroyed", [](Runner& r) { Object::DestroyImmediate(r); }, false},
                      EndingCase{"ObjectDestroyedAtEndOfFrame",
                                 [](Runner& r) {
                                     Object::Destroy(r.gameObject());
                                     // Destroy waits for the end of a frame, so one is stepped
                                     // here to make the destruction happen before the test looks
                                     // at the witness.
                                     PlayerLoop::Current()->Step(1.0 / 30);
                                 },
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    auto failing = [](int& count) -> Routine {
        co_await NextFrame();
        ++count;
        throw std::runtime_error("routine broke");
    };
    auto steady = [](int& count) -> Routine {
        while (true) {
            co_await NextFrame();
            ++count;
        }
    };
    int failingSteps = 0, steadySteps = 0;
    auto failingHandle = runner.StartRoutine(failing(failingSteps));
    runner.StartRoutine(steady(steadySteps));
    // The failing routine counts once in the first frame and then throws; the steady one counts in
    // all three and ends at 3.
    Frames(3);
    EXPECT_TRUE(Logged(LogType::Exception, "routine broke"));
    EXPECT_FALSE(failingHandle.IsRunning());
    EXPECT_EQ(failingSteps, 1);
    EXPECT_EQ(steadySteps, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    runner.gameObject().SetActive(false);
    // A refusal is not an exception: the caller gets a handle that is not running, and the log
    // gets a warning.
    auto handle = runner.StartRoutine(AfterNextFrame(marks));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Logged(LogType::Warning, "couldn't be started"));
}

class ManualOperation : public AsyncOperation {
public:
    // Lets the test choose the moment of completion.
    void Finish() { Complete(); }
};

TEST_F(RoutineTest, AwaitingAnAsyncOperationResumesInTheFirstRoutinePhaseAfterItIsDone) {
    auto operation = std::make_shared<ManualOperation>();
    auto body = [](std::shared_ptr<ManualOperation> op, std::vector<Mark>& out) -> Routine {
        // The shared pointer is a by-value parameter, so the coroutine's frame keeps the operation
        // alive during the wait.
        co_await op;
        out.push_back(Here());
        co_await op; // already done: no wait
        out.push_back(Here());
    };
    runner.StartRoutine(body(operation, marks));
    Frames(2);
    EXPECT_TRUE(marks.empty());
    // Done between frames 2 and 3, so the routine resumes in frame 3's routine phase.
    operation->Finish();
    Frames(1);
    EXPECT_THAT(marks, ElementsAre(Mark{3, FramePhase::Routines}, Mark{3, FramePhase::Routines}));
}

TEST_F(RoutineTest, SharedWaitObjectServesSeveralRoutines) {
    // Four waits share this object, each timed from its own co_await: 0 + 0.1 is reached in frame
    // 3 and 0.1 + 0.1 in frame 6. The routines hold it by reference, so it must outlive their
    // waits.
    WaitForSeconds step(0.1);
    auto body = [](WaitForSeconds& wait, std::vector<Mark>& out) -> Routine {
        co_await wait;
        out.push_back(Here());
        co_await wait;
        out.push_back(Here());
    };
    runner.StartRoutine(body(step, marks));
    runner.StartRoutine(body(step, marks));
    Frames(6);
    EXPECT_THAT(marks, ElementsAre(Mark{3, FramePhase::Routines}, Mark{3, FramePhase::Routines},
                                   Mark{6, FramePhase::Routines}, Mark{6, FramePhase::Routines}));
}

// ---- invocations

TEST_F(RoutineTest, InvocationsRunWhenTheirTimeIsReachedAndRepeatAtTheirRate) {
    std::vector<std::int64_t> once, repeating;
    runner.Invoke(
        "Once", [&] { once.push_back(Time::frameCount()); }, 0.1);
    runner.InvokeRepeating(
        "Refresh", [&] { repeating.push_back(Time::frameCount()); }, 1, 1);
    EXPECT_TRUE(runner.IsInvoking("Refresh"));
    Frames(95);
    // At 30 frames a second, 0.1 seconds is frame 3. The repeating call has a delay and a period
    // of 1 second, which gives frames 30, 60 and 90 within the 95 stepped.
    EXPECT_THAT(once, ElementsAre(3));
    EXPECT_THAT(repeating, ElementsAre(30, 60, 90));
    runner.CancelInvoke("Refresh");
    EXPECT_FALSE(runner.IsInvoking("Refresh"));
    // Goes on to frame 135, past frame 120, where a fourth call would fall if cancelling had not
    // worked.
    Frames(40);
    EXPECT_EQ(repeating.size(), 3u);
}

} // namespace
