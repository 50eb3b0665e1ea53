// Typed states kept inside the keyframe spans of a store, so that a jump applies at most a step of
// deltas after the keyframe instead of a whole span. For span k, states[0] is the state a window
// holds after entry k and states[m] the one after entry k + m * step, each made by applying the
// entries as a window does, and kept as its compact bytes (StateBytes.h). A window uses them only while its own state provably equals that
// line of states (see FeedHandler<T>::Window), so a seek returns exactly what applying every entry
// returns.
//
// Threads: Find, Build and Add may be called from any thread; the states are never changed after
// they are stored.
#pragma once

#include "feed/handler/KeptStates.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace FeedHandler {

template <class T> class Checkpoints {
public:
    // A span keeps a state every fifth of the keyframe interval, at most 50 entries apart (20 for an
    // interval of 100, 50 for 500); shorter intervals keep none.
    static constexpr int32_t StatesPerInterval = 5;
    static constexpr int32_t MinStep = 20;
    static constexpr int32_t MaxStep = 50;
    static constexpr int32_t StepFor(int32_t interval) { return std::min(interval / StatesPerInterval, MaxStep); }
    // What the kept states of one store may take, estimated from their keyframes' texts (a state's
    // bytes take about as much as its compact text, a number's bytes may take more); spans past it
    // are applied entry by entry.
    static constexpr std::size_t Budget = 64 * 1024 * 1024;
    static constexpr std::size_t BytesPerTextByte = 2;

    struct Span {
        int32_t step = 0;
        std::shared_ptr<const KeptStates> states = std::make_shared<KeptStates>(); // [m] after entry keyframe + m * step
        int32_t scannedTo = 0;                                             // entries seen when the span was built
        std::size_t reserved = 0;                                          // of the budget
    };

    // A copy of span made on the calling thread, sharing its states: spans are built on the worker
    // pool, and the little a span keeps in the heap is then not left among the workers' buffers.
    static std::shared_ptr<const Span> CopiedHere(const Span& span) { return std::make_shared<Span>(span); }

    // Takes bytes of the budget; false, taking nothing, when they do not fit.
    bool Reserve(std::size_t bytes) {
        std::lock_guard guard(mutex_);
        if (bytes > Budget - reserved_) return false;
        reserved_ += bytes;
        return true;
    }

    std::shared_ptr<const Span> Find(int32_t keyframe) const {
        std::lock_guard guard(mutex_);
        auto found = spans_.find(keyframe);
        return found == spans_.end() ? nullptr : found->second;
    }

    void Release(std::size_t bytes) {
        std::lock_guard guard(mutex_);
        reserved_ -= bytes;
    }

    // Stores the span's states; the budget of the states it replaces is free again.
    void Add(int32_t keyframe, std::shared_ptr<const Span> span) {
        std::lock_guard guard(mutex_);
        auto& slot = spans_[keyframe];
        if (slot) reserved_ -= slot->reserved;
        slot = std::move(span);
    }

    // Forgets every span (its store was cleared).
    void Clear() {
        std::lock_guard guard(mutex_);
        for (const auto& [keyframe, span] : spans_)
            reserved_ -= span->reserved;
        spans_.clear();
    }

    // Entries' worth of states held, for measurements.
    std::size_t States() const {
        std::lock_guard guard(mutex_);
        std::size_t count = 0;
        for (const auto& [keyframe, span] : spans_)
            count += span->states->size();
        return count;
    }

    // Bytes of the states held, for measurements.
    std::size_t Bytes() const {
        std::lock_guard guard(mutex_);
        std::size_t bytes = 0;
        for (const auto& [keyframe, span] : spans_)
            bytes += span->states->Bytes();
        return bytes;
    }

private:
    mutable std::mutex mutex_;
    std::map<int32_t, std::shared_ptr<const Span>> spans_;
    std::size_t reserved_ = 0;
};

} // namespace FeedHandler
