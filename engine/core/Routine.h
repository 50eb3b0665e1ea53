// Frame-stepped routines as C++20 coroutines, and the waits they co_await.
//
//   engine::Routine Blink() { while (true) { Toggle(); co_await engine::WaitForSeconds(0.5); } }
//   handle = component.StartRoutine(Blink());
//
// A Routine is lazy: it runs when a component starts it (at once, up to its first wait) or when another
// routine co_awaits it (nested: the child runs at once and the parent resumes where the child ends).
// When each wait resumes, in frame phases (see PlayerLoop.h):
//   NextFrame                  routine phase of the next frame.
//   WaitForSeconds(s)          routine phase of the first later frame whose Time::time() >= start + s
//                              (scaled game time; s <= 0 behaves like NextFrame).
//   WaitForSecondsRealtime(s)  the same on Time::realtimeSinceStartup().
//   EndOfFrame                 end-of-frame phase of the current frame (of the next frame when awaited
//                              during or after that phase, or between frames).
//   WaitUntil / WaitWhile      at once when already satisfied; else checked in each later routine phase.
//   an AsyncOperation          at once when already done; else checked in each later routine phase.
//   a Routine                  when the nested routine returns.
// Waits hold no state of their own once suspended, so one wait object may be shared and reused.
// An exception that leaves a routine (through its nested parents) is logged and ends that routine only.
// A lambda coroutine must not capture by reference anything that dies before it ends. Main thread only.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
}

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    // Awaiting a routine runs it nested, to its end; its exception rethrows in the awaiting routine.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) const noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    NestedAwaiter operator co_await() const& noexcept { return {handle_}; }
    NestedAwaiter operator co_await() const&& noexcept { return {handle_}; }

    // Hands the coroutine frame over (to a task); the Routine is empty afterwards.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle)
        : handle_(handle) {}
    Handle handle_;
};

// Refers to a started routine; empty (not running) once it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.task_.owner_before(b.task_) && !b.task_.owner_before(a.task_);
    }

private:
    friend class Component;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task)
        : task_(std::move(task)) {}
    std::weak_ptr<detail::RoutineTask> task_;
};

namespace detail {
enum class WaitKind { NextFrame, EndOfFrame, Seconds, RealtimeSeconds, Condition };
void Suspend(Routine::Handle routine, WaitKind kind, double seconds, std::function<bool()> condition);
} // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine, detail::WaitKind::NextFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine, detail::WaitKind::EndOfFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    explicit WaitForSeconds(double duration)
        : seconds(duration) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine, detail::WaitKind::Seconds, seconds, {});
    }
    void await_resume() const noexcept {}
    double seconds;
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double duration)
        : seconds(duration) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine, detail::WaitKind::RealtimeSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
    double seconds;
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition)
        : predicate(std::move(condition)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine, detail::WaitKind::Condition, 0, predicate);
    }
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> condition)
        : predicate(std::move(condition)) {}
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine, detail::WaitKind::Condition, 0, [p = predicate] { return !p(); });
    }
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

} // namespace engine
