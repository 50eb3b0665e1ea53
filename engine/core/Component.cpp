/*
 * Switches components on and off, starts and stops their routines and keeps their timed calls. The
 * timed calls of all components share one list: the Invoke methods append to it through
 * Runtime::AddInvocation, CancelInvoke marks entries, and Runtime::RunInvocations runs what is due
 * and then erases what is marked. Marking instead of erasing lets an action cancel calls without
 * shifting the entries still to come.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/RoutineTask.h"
#include "engine/core/detail/Runtime.h"

#include <algorithm>

namespace engine {

namespace {

struct Invocation {
    const Component* owner;
    std::string name;
    std::function<void()> action;
    double due;
    double rate; // < 0: once
    // Frame the call was added or last ran in; it waits for a later one, so it runs at most once a
    // frame.
    std::int64_t frame;
    bool cancelled = false;
};

std::vector<Invocation>& Invocations() {
    static std::vector<Invocation> invocations;
    return invocations;
}

// A null name stands for any name. Cancelled entries no longer match, so IsInvoking answers false
// as soon as a call is cancelled.
bool Matches(const Invocation& invocation, const Component& owner, const std::string_view* name) {
    return !invocation.cancelled && invocation.owner == &owner && (!name || invocation.name == *name);
}

} // namespace

Component::Component() = default;

Component::~Component() = default;

const std::string& Component::name() const {
    if (gameObject_) return gameObject_->name();
    return Object::name();
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed()) return;
    enabled_ = enabled;
    // Before Awake only the flag changes; the enable and disable steps are for a component that
    // has woken.
    if (!awoken_) return;
    if (enabled && gameObject_->activeInHierarchy()) {
        Runtime::Enable(*this);
    } else if (!enabled) {
        Runtime::Disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && gameObject_ && gameObject_->activeInHierarchy();
}

// ---- routines

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine) return {};
    if (!isActiveAndEnabled()) {
        Log::Warning(
            *this,
            "[{0}] Routine couldn't be started because the component is disabled or its object is inactive",
            *this);
        return {};
    }
    auto task = detail::RoutineTask::Make(*this, routine.Release());
    routines_.push_back(task);
    // The handle is a weak reference: it doesn't keep the task alive, and IsRunning answers false
    // once the task is gone or stopped.
    RoutineHandle handle(task);
    {
        Runtime::Busy busy;
        task->Resume();
    }
    return handle;
}

void Component::StopRoutine(const RoutineHandle& handle) {
    auto task = handle.task_.lock();
    if (task && task->owner == this) task->Stop();
}

void Component::StopAllRoutines() {
    detail::StopRoutinesOf(*this);
}

bool RoutineHandle::IsRunning() const {
    auto task = task_.lock();
    return task && !task->stopped;
}

// ---- invocations

void Component::Invoke(std::function<void()> action, double delay) {
    Invoke(std::string(), std::move(action), delay);
}

void Component::Invoke(std::string name, std::function<void()> action, double delay) {
    Runtime::AddInvocation(*this, std::move(name), std::move(action), delay, -1);
}

void Component::InvokeRepeating(std::function<void()> action, double delay, double rate) {
    InvokeRepeating(std::string(), std::move(action), delay, rate);
}

void Component::InvokeRepeating(std::string name, std::function<void()> action, double delay, double rate) {
    // Written as a negation so that NaN is refused too. A negative rate would mark the call as one
    // that runs once.
    if (!(rate > 0)) {
        Log::Error(*this, "[{0}] InvokeRepeating needs a rate above 0, got {1}", *this, rate);
        return;
    }
    Runtime::AddInvocation(*this, std::move(name), std::move(action), delay, rate);
}

void Component::CancelInvoke() {
    Runtime::CancelInvocations(*this, nullptr);
}

void Component::CancelInvoke(std::string_view name) {
    Runtime::CancelInvocations(*this, &name);
}

bool Component::IsInvoking() const {
    return Runtime::HasInvocation(*this, nullptr);
}

bool Component::IsInvoking(std::string_view name) const {
    return Runtime::HasInvocation(*this, &name);
}

void Runtime::AddInvocation(Component& owner, std::string name, std::function<void()> action, double delay,
                            double rate) {
    if (owner.destroyed() || !action) return;
    Invocations().push_back(
        {&owner, std::move(name), std::move(action), Time::timeAsDouble() + delay, rate, Time::frameCount()});
}

void Runtime::CancelInvocations(const Component& owner, const std::string_view* name) {
    for (auto& invocation : Invocations()) {
        if (Matches(invocation, owner, name)) invocation.cancelled = true;
    }
}

bool Runtime::HasInvocation(const Component& owner, const std::string_view* name) {
    const auto& all = Invocations();
    return std::any_of(all.begin(), all.end(),
                       [&](const Invocation& each) { return Matches(each, owner, name); });
}

void Runtime::ClearInvocations() {
    Invocations().clear();
}

void Runtime::RunInvocations() {
    Busy busy;
    auto& all = Invocations();
    const double now = Time::timeAsDouble();
    const std::int64_t frame = Time::frameCount();
    // Calls added by the actions below wait for the next pass, as the count is taken first.
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (all[i].cancelled || all[i].frame >= frame || now + Runtime::DueTolerance < all[i].due) continue;
        const Component* owner = all[i].owner;
        // The action is copied because it may add calls, and a growing list would move the entry
        // it is running from.
        std::function<void()> action = all[i].action;
        if (all[i].rate < 0) {
            // Marked before the action runs, so within a one-off action IsInvoking no longer finds
            // the call.
            all[i].cancelled = true;
        } else {
            // Steps from the due time, not from now, so the average rate holds after a slow frame.
            // With rate 1 and due 5, a frame at 7.3 runs it once and sets 6; the next frames catch
            // up one run each.
            all[i].due += all[i].rate;
            all[i].frame = frame;
        }
        Guarded(owner, action);
    }
    std::erase_if(all, [](const Invocation& each) { return each.cancelled; });
}

void Runtime::NotifyParentChanged(Component& component) {
    Guarded(&component, [&] { component.OnTransformParentChanged(); });
}

} // namespace engine
