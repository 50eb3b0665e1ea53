// The seek logic of a window, independent of the state class: which entries to apply, in which
// mode, and where the window stands. The typed window supplies the state operations.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace FeedHandler {

class FeedStore;
struct EntryView;

// An entry a window could not apply: "<topic> entry <n>: <reason>". The window stands past it.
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

    protected:
        ~Target() = default;
    };

    explicit WindowCursor(const FeedStore& store)
        : store(store) {}

    int32_t Index() const { return index.value_or(-1); }
    engine::TimeSpan Timestamp() const { return timestamp; }
    engine::DateTime Utc() const;

    bool Seek(int32_t target, Target& state);
    bool Seek(engine::DateTime utc, Target& state) { return Seek(FindIndex(utc, index), state); }
    bool SeekToNext(engine::DateTime utc, Target& state) { return Seek(FindIndex(utc, index) + 1, state); }
    bool SeekToPrevious(engine::DateTime utc, Target& state) {
        return Seek(FindIndex(utc, index) - 1, state);
    }
    int32_t FindIndex(engine::DateTime utc, std::optional<int32_t> hint) const;

private:
    void Apply(int32_t entryIndex, Target& state);
    void ApplyEntry(const EntryView& entry, int32_t entryIndex, Target& state);

    const FeedStore& store;
    std::optional<int32_t> index; // none for a new window, -1 after a reset
    engine::TimeSpan timestamp;
};

} // namespace FeedHandler
