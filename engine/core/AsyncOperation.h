// Base of operations that finish in a later frame (scene loads, HTTP requests, asset loads): progress,
// done flag and a completion callback. Routines co_await a std::shared_ptr to one. Main thread only.
#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return isDone_; }
    // 0 to 1; 1 once done.
    float progress() const { return progress_; }
    // Accepted and ignored: every operation has the same priority here.
    int priority = 0;

    // Runs once when the operation is done; at once when it already is.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

protected:
    void SetProgress(float progress) { progress_ = progress; }
    // Marks the operation done (progress 1) and runs the completion callbacks.
    void Complete();

private:
    float progress_ = 0;
    bool isDone_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

// The operation a completion callback runs for, as its own type. Callbacks take their handle from
// here instead of capturing it: a captured handle keeps an operation that never finishes (its
// posted work dropped at shut-down) alive through its own callback list.
template <class T>
requires std::is_base_of_v<AsyncOperation, T> std::shared_ptr<T> CompletedAs(AsyncOperation& operation) {
    return std::static_pointer_cast<T>(operation.shared_from_this());
}

namespace detail {
struct AsyncOperationAwaiter {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return !operation || operation->isDone(); }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine, WaitKind::Condition, 0, [op = operation] { return op->isDone(); });
    }
    void await_resume() const noexcept {}
};
} // namespace detail

template <class T>
requires std::is_base_of_v<AsyncOperation, T> detail::AsyncOperationAwaiter
operator co_await(std::shared_ptr<T> operation) {
    return {std::move(operation)};
}

} // namespace engine
