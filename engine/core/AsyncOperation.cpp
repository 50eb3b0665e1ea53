/*
 * Holds completion callbacks until Complete runs them in the order they came; a later one runs
 * straight away.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/detail/Runtime.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (isDone_) {
        Runtime::Guarded(nullptr, [&] { callback(*this); });
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (isDone_) return;
    progress_ = 1;
    isDone_ = true;
    auto callbacks = std::move(completed_);
    completed_.clear();
    // A callback may drop the last outside reference, so this one holds the operation until the
    // loop ends.
    auto keepAlive = weak_from_this().lock();
    for (auto& callback : callbacks)
        Runtime::Guarded(nullptr, [&] { callback(*this); });
}

} // namespace engine
