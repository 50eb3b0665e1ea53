// The seek logic of a window, independent of the state class: which entries to apply, in which
// mode, and where the window stands. The typed window supplies the state operations.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace FeedHandler {

class FeedStore;
struct EntryView;

// An entry a window could not apply: "<topic> entry <n>: <reason>". The seek skipped it and applied
// the entries after it: the window stands at its target.
class FrameApplyError : public std::runtime_error {
public:
    FrameApplyError(const std::string& topic, int32_t entry, const std::string& reason)
        : std::runtime_error(topic + " entry " + std::to_string(entry) + ": " + reason)
        , Entry(entry) {}

    int32_t Entry;
};

class WindowCursor {
public:
    // What a seek does to the typed state.
    class Target {
    public:
        virtual void ResetState() = 0;
        // json is the entry's JSON text, already inflated for a compressed frame.
        virtual void ApplyJson(std::string_view json, bool keyframe) = 0;
        virtual void ApplyPadded(std::string_view paddedJson, bool keyframe) = 0;
        virtual void Updated() = 0;
        // The state stands at entry `at` of the span of `keyframe` (keyframeApplied: this seek has
        // just applied the keyframe) and the seek goes on to `target`. The state may take a kept
        // state of a later entry up to target that applying the entries would give; answers the
        // entry it now stands at.
        virtual int32_t SkipAhead(int32_t keyframe, int32_t at, int32_t target, bool keyframeApplied) = 0;
        // An entry failed part-way: the state is no longer one the entries give.
        virtual void Diverged() = 0;

    protected:
        ~Target() = default;
    };

    explicit WindowCursor(const FeedStore& store)
        : store_(store) {}
    // A cursor over entries viewed from the store, entry `first` first, which reads nothing else
    // from it but its name and limits: it can replay a span while the store goes on storing.
    WindowCursor(const FeedStore& store, std::span<const EntryView> entries, int32_t first)
        : store_(store)
        , entries_(entries)
        , first_(first)
        , viewed_(true) {}

    int32_t Index() const { return index_.value_or(-1); }
    engine::TimeSpan Timestamp() const { return timestamp_; }
    engine::DateTime Utc() const;

    bool Seek(int32_t target, Target& state);
    bool Seek(engine::DateTime utc, Target& state) { return Seek(FindIndex(utc, index_), state); }
    bool SeekToNext(engine::DateTime utc, Target& state) { return Seek(FindIndex(utc, index_) + 1, state); }
    bool SeekToPrevious(engine::DateTime utc, Target& state) {
        return Seek(FindIndex(utc, index_) - 1, state);
    }
    int32_t FindIndex(engine::DateTime utc, std::optional<int32_t> hint) const;

private:
    int32_t Count() const;
    EntryView View(int32_t index) const;
    void Apply(int32_t entryIndex, Target& state, std::optional<FrameApplyError>& failure);
    void ApplyEntry(const EntryView& entry, int32_t entryIndex, Target& state);

    const FeedStore& store_;
    const std::span<const EntryView> entries_;
    const int32_t first_ = 0;
    const bool viewed_ = false;
    std::optional<int32_t> index_; // none for a new window, -1 after a reset
    engine::TimeSpan timestamp_;
};

} // namespace FeedHandler
