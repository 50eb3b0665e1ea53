/*
 * Runs coroutines as tasks: a RoutineTask owns the root frame, and its leaf is the frame to resume
 * next. Suspend files a task in one of two lists; the matching resume function empties that list
 * and calls Resume, while nested routines hand control to each other through the awaiters. A task
 * stopped while running is only marked, and its frames are destroyed once control returns to
 * Resume. The lists have no lock, so all of this belongs on one thread.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/RoutineTask.h"
#include "engine/core/detail/Runtime.h"

#include <algorithm>

namespace engine {

namespace {

// frame is the frame in which the wait began. due is on the clock that kind selects, and 0 for
// kinds without a time.
struct Wait {
    std::shared_ptr<detail::RoutineTask> task;
    detail::WaitKind kind;
    double due;
    std::int64_t frame;
    std::function<bool()> condition;
};

struct Scheduler {
    std::vector<Wait> waiting;
    std::vector<std::shared_ptr<detail::RoutineTask>> endOfFrame;
};

Scheduler& Routines() {
    static Scheduler scheduler;
    return scheduler;
}

bool IsDue(const Wait& wait) {
    // Holds back waits begun in this frame: a wait of 0 seconds begun in frame 7 is first tested
    // in frame 8.
    if (Time::frameCount() <= wait.frame) return false;
    switch (wait.kind) {
    case detail::WaitKind::Seconds:
        return Time::timeAsDouble() + Runtime::DueTolerance >= wait.due;
    case detail::WaitKind::RealtimeSeconds:
        return Time::RealtimeSinceStartupAsDouble() + Runtime::DueTolerance >= wait.due;
    case detail::WaitKind::Condition:
        return wait.condition();
    default:
        return true;
    }
}

} // namespace

// ---- Routine

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning the parent's handle resumes it directly, without growing the stack. A root has no
// continuation, so the no-op handle sends control back to RoutineTask::Resume, as it does for a
// stopped task.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    auto& promise = finished.promise();
    if (promise.continuation && promise.task && !promise.task->stopped) {
        promise.task->leaf = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) const noexcept {
    detail::RoutineTask* task = parent.promise().task;
    if (!task || task->stopped) return std::noop_coroutine();
    // The child joins the parent's task and becomes its leaf, so later waits resume the child and
    // not the parent.
    child.promise().task = task;
    child.promise().continuation = parent;
    task->leaf = child;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().exception)
        std::rethrow_exception(std::exchange(child.promise().exception, {}));
}

// ---- tasks

namespace detail {

std::shared_ptr<RoutineTask> RoutineTask::Make(Component& owner, Routine::Handle root) {
    auto task = std::make_shared<RoutineTask>();
    task->owner = &owner;
    task->root = root;
    task->leaf = root;
    // A raw pointer suffices because the task destroys the root frame and so outlives it; a shared
    // one would form a cycle.
    root.promise().task = task.get();
    return task;
}

RoutineTask::~RoutineTask() {
    DestroyFrames();
}

void RoutineTask::Resume() {
    if (stopped || !leaf) return;
    // The routine may stop itself, which drops the owner's reference; self keeps the task alive
    // until this returns.
    auto self = shared_from_this();
    // While this is set, Stop leaves the frames alone, since destroying a coroutine that is
    // executing is undefined.
    running = true;
    leaf.resume();
    running = false;
    if (root.done()) {
        // The exception lives in the root's promise, so it must be read before Stop destroys the
        // frame.
        if (auto error = root.promise().exception) Runtime::ReportException(error, owner);
        Stop();
    } else if (stopped) {
        DestroyFrames();
    }
}

void RoutineTask::Stop() {
    auto self = shared_from_this();
    if (!stopped) {
        stopped = true;
        Detach();
    }
    if (!running) DestroyFrames();
}

void RoutineTask::DestroyFrames() {
    if (!root) return;
    // root is cleared first, so a destructor in the frame that calls Stop finds nothing left to
    // destroy. Nested frames go with the Routine objects held in their parents.
    auto frame = std::exchange(root, {});
    leaf = {};
    frame.destroy();
}

void RoutineTask::Detach() {
    if (!owner) return;
    auto& list = owner->routines_;
    auto found = std::find_if(list.begin(), list.end(), [this](auto& each) { return each.get() == this; });
    if (found != list.end()) list.erase(found);
    owner = nullptr;
}

void Suspend(Routine::Handle routine, WaitKind kind, double seconds, std::function<bool()> condition) {
    RoutineTask* task = routine.promise().task;
    if (!task || task->stopped) return;
    // The innermost routine is the one that waits, so Resume must enter there.
    task->leaf = routine;
    auto shared = task->shared_from_this();
    if (kind == WaitKind::EndOfFrame) {
        Routines().endOfFrame.push_back(std::move(shared));
        return;
    }
    double due = 0;
    if (kind == WaitKind::Seconds) due = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::RealtimeSeconds) due = Time::RealtimeSinceStartupAsDouble() + seconds;
    Routines().waiting.push_back({std::move(shared), kind, due, Time::frameCount(), std::move(condition)});
}

void ResumeDueRoutines() {
    Runtime::Busy busy;
    auto& scheduler = Routines();
    // Resumed routines can add waits through Suspend, which would invalidate a loop over the live
    // list.
    auto batch = std::move(scheduler.waiting);
    scheduler.waiting.clear();
    std::vector<Wait> kept;
    for (auto& wait : batch) {
        if (wait.task->stopped) continue;
        bool due = false;
        try {
            due = IsDue(wait);
        } catch (...) {
            // A condition that throws ends its own routine only; the rest of the batch goes on.
            Runtime::ReportException(std::current_exception(), wait.task->owner);
            wait.task->Stop();
            continue;
        }
        if (due) {
            wait.task->Resume();
        } else {
            kept.push_back(std::move(wait));
        }
    }
    // Waits added during the loop go behind the kept ones, so older waits are tested first.
    for (auto& added : scheduler.waiting)
        kept.push_back(std::move(added));
    scheduler.waiting = std::move(kept);
}

void ResumeEndOfFrameRoutines() {
    Runtime::Busy busy;
    // A routine that awaits EndOfFrame again lands in the emptied list and runs in the next such
    // phase.
    auto batch = std::move(Routines().endOfFrame);
    Routines().endOfFrame.clear();
    for (auto& task : batch)
        task->Resume();
}

void StopRoutinesOf(Component& component) {
    // Stop erases the task from routines_ through Detach, so the loop needs a list of its own.
    auto tasks = std::move(component.routines_);
    component.routines_.clear();
    for (auto& task : tasks)
        task->Stop();
}

void ResetRoutines() {
    auto& scheduler = Routines();
    // Both lists are taken out before the first Stop, because destroying frames runs the
    // destructors of their locals.
    auto waiting = std::move(scheduler.waiting);
    auto endOfFrame = std::move(scheduler.endOfFrame);
    scheduler.waiting.clear();
    scheduler.endOfFrame.clear();
    for (auto& wait : waiting)
        wait.task->Stop();
    for (auto& task : endOfFrame)
        task->Stop();
}

} // namespace detail

} // namespace engine
