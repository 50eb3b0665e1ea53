// A cursor over one store that holds the topic's typed state as it stood after one entry.
// Windows are used on the main thread only.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "feed/handler/Forward.h"
#include "feed/handler/IFeedHandler.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace FeedHandler {

template <> class IWindow<void> {
public:
    virtual ~IWindow() = default;

    // Index of the last applied entry; -1 for a new or reset window.
    virtual int32_t Index() const = 0;
    // Timestamp of the last applied entry; zero for a new or reset window.
    virtual engine::TimeSpan Timestamp() const = 0;
    // True when the window moved (entries applied or the state reset). High indexes clamp to the
    // last entry, negative ones reset. A failing entry is skipped and the entries after it applied;
    // then FrameApplyError names the first that failed, with the window at its target.
    virtual bool Seek(int32_t index) = 0;
    // To the last entry at or before utc.
    virtual bool Seek(engine::DateTime utc) = 0;
    // To the entry after / before the last entry at or before utc.
    virtual bool SeekToNext(engine::DateTime utc) = 0;
    virtual bool SeekToPrevious(engine::DateTime utc) = 0;
    virtual IFeedHandler<>& Handler() const = 0;

    // The store's epoch plus Timestamp(); DateTime::MinValue() when the store has no epoch.
    virtual engine::DateTime Utc() const = 0;
    // Index of the last entry at or before utc, -1 when none; a hint standing on it skips the search.
    virtual int32_t FindIndex(engine::DateTime utc, std::optional<int32_t> hint = std::nullopt) const = 0;
};

template <class T> class IWindow : public IWindow<void> {
public:
    // The rebuilt state: patched in place by later seeks, replaced only by a reset.
    virtual const std::shared_ptr<T>& State() const = 0;
    IFeedHandler<T>& Handler() const override = 0;
};

template <class T> void FrameEnumerator<T>::Capture() {
    current.Timestamp = window->Timestamp();
    current.Datestamp = window->Handler().Epoc() + current.Timestamp;
    current.Data = window->State();
}

} // namespace FeedHandler
