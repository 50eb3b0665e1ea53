/*
 * Moves a window to a target entry by replaying entries onto a typed state. Seek picks where to
 * start in the target's keyframe span, lets the state skip ahead, and sends each remaining entry
 * through Apply, which records the position and the first failure, to ApplyEntry, which decodes
 * the text. Entries come from the store, or from the views given at construction.
 */
#include "feed/handler/WindowCursor.h"

#include "feed/handler/FeedStore.h"
#include "feed/handler/GapText.h"
#include "feed/library/DeflateReader.h"
#include "feed/library/ThreadScratch.h"

#include <string>

namespace FeedHandler {

namespace {
constexpr std::size_t MaxKeptBuffer = 4 * 1024 * 1024;
// The texts of the entry being applied, reused.
thread_local std::string inflated;
thread_local std::string expanded;
[[maybe_unused]] const bool buffersReleased = StreamLibrary::ThreadScratch::Add([] {
    std::string().swap(inflated);
    std::string().swap(expanded);
});
} // namespace

engine::DateTime WindowCursor::Utc() const {
    if (!store_.HasEpoc()) return engine::DateTime::MinValue();
    return store_.Epoc() + timestamp_;
}

int32_t WindowCursor::FindIndex(engine::DateTime utc, std::optional<int32_t> hint) const {
    // Without an epoch nothing lies at or before any time.
    engine::TimeSpan t = store_.HasEpoc() ? utc - store_.Epoc() : engine::TimeSpan::MinValue();
    return store_.FindIndex(t, hint.value_or(-1));
}

// One past the last index in the store's numbering: 20 viewed entries from first_ 100 give 120.
int32_t WindowCursor::Count() const {
    return viewed_ ? first_ + static_cast<int32_t>(entries_.size()) : store_.Frames();
}

EntryView WindowCursor::View(int32_t index) const {
    if (!viewed_) return store_.ViewEntry(index);
    if (index < first_ || index >= Count())
        throw std::out_of_range(store_.FeedName() + ": no viewed entry " + std::to_string(index));
    return entries_[static_cast<std::size_t>(index - first_)];
}

bool WindowCursor::Seek(int32_t target, Target& state) {
    const int32_t count = Count();
    if (target >= count) target = count - 1;
    // A new window has no index_, so seeking it to -1 still resets the state; one already reset
    // returns false here. An empty store clamps every target to -1 or below.
    if (index_ && *index_ == target) return false;
    if (target < 0) {
        state.ResetState();
        index_ = -1;
        timestamp_ = engine::TimeSpan::Zero();
        return true;
    }
    const int32_t keyframe = View(target).KeyframeIndex;
    int32_t start = index_.value_or(-1);
    // Patches cannot be undone, so going back replays from the keyframe. Standing at 57 with
    // target 53 and keyframe 50, start becomes -1, then 49, and entries 50 to 53 are due; from 51
    // to target 57, only 52 to 57 are.
    if (target < start) start = -1;
    if (start < keyframe - 1) start = keyframe - 1;
    int32_t next = start + 1;
    // A failing entry is skipped: the entries after it still apply, and the first failure is
    // reported once the seek stands at its target.
    std::optional<FrameApplyError> failure;
    const bool keyframeApplied = next == keyframe && next <= target;
    if (keyframeApplied) Apply(next++, state, failure);
    if (next <= target) {
        // After a failed keyframe the state is not what that entry gives, so it is not reported as
        // applied.
        const int32_t at = state.SkipAhead(keyframe, next - 1, target, keyframeApplied && !failure);
        if (at >= next) {
            index_ = at;
            timestamp_ = View(at).Timestamp;
            next = at + 1;
        }
    }
    for (; next <= target; ++next)
        Apply(next, state, failure);
    if (start >= target) return false;
    // Comes before the throw, so the state hears of the move even when an entry failed.
    state.Updated();
    if (failure) throw *failure;
    return true;
}

void WindowCursor::Apply(int32_t entryIndex, Target& state, std::optional<FrameApplyError>& failure) {
    const EntryView entry = View(entryIndex);
    try {
        ApplyEntry(entry, entryIndex, state);
    } catch (const std::exception& e) {
        state.Diverged();
        if (!failure) failure.emplace(store_.FeedName(), entryIndex, e.what());
    }
    // The position moves on after a failure too, which lets the seek reach its target.
    index_ = entryIndex;
    timestamp_ = entry.Timestamp;
}

void WindowCursor::ApplyEntry(const EntryView& entry, int32_t entryIndex, Target& state) {
    const bool keyframe = entry.KeyframeIndex == entryIndex;
    const bool compressed = entry.Deflated || (!entry.Data.empty() && entry.Data.front() == '"');
    if (compressed) {
        const std::size_t limit = store_.Limits().MaxInflatedSize;
        std::string_view json = entry.Deflated
                                    ? StreamLibrary::DecodeCompressedBytes(entry.Data, inflated, limit)
                                    : StreamLibrary::DecodeCompressedFrame(entry.Data, inflated, limit);
        state.ApplyPadded(json, keyframe);
        // Frames are tens of KB; do not keep the memory of an outsized one for the thread's life.
        if (inflated.capacity() > MaxKeptBuffer) std::string().swap(inflated);
    } else if (entry.Gapped) {
        state.ApplyPadded(ExpandGaps(entry.Data, expanded), keyframe);
        // The view passed to ApplyPadded points into this buffer, so it can be released only after
        // that call.
        if (expanded.capacity() > MaxKeptBuffer) std::string().swap(expanded);
    } else {
        // Stored bytes are passed on in place, with no promise of spare room behind them.
        state.ApplyJson(entry.Data, keyframe);
    }
}

} // namespace FeedHandler
