// The interfaces of a topic store. The data processor holds stores as IFeedHandler<>; typed users
// reach windows and the enumeration of every frame through IFeedHandler<T>.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "feed/handler/Forward.h"
#include "feed/handler/FrameEnumerator.h"
#include "feed/handler/ReadReport.h"

#include <boost/json/fwd.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace FeedHandler {

template <> class IFeedHandler<void> {
public:
    virtual ~IFeedHandler() = default;

    virtual const std::string& FeedName() const = 0;
    // Called with each part of a text being read once its lines are stored: the reader no longer needs it.
    using TextStored = std::function<void(std::string_view part)>;
    // Stores every readable line of a ".jsonStream" text; the report names the lines skipped.
    virtual ReadReport Read(std::string_view text, const TextStored& stored) = 0;
    ReadReport Read(std::string_view text) { return Read(text, {}); }
    // A text read part by part into Store() (FeedStore::ReadPart) has ended: what Read does after
    // its last line.
    virtual void EndRead() = 0;
    virtual void AddKeyframe(const boost::json::value& token,
                             std::optional<engine::DateTime> utc = std::nullopt) = 0;
    virtual void AddFrame(const boost::json::value& token, engine::DateTime utc) = 0;
    virtual int32_t MaxKeyframeInterval() const = 0;
    virtual void SetMaxKeyframeInterval(int32_t interval) = 0;
    virtual void SetEpoc(engine::DateTime epoc) = 0;
    // DateTime::MinValue() while no epoch is set.
    virtual engine::DateTime Epoc() const = 0;
    virtual engine::TimeSpan Duration() const = 0;
    virtual int32_t Frames() const = 0;
    virtual engine::DateTime GetUtcAt(int32_t index) const = 0;
    // A new window over this store.
    virtual std::shared_ptr<IWindow<>> GetWindow() = 0;

    // The untyped implementation (entries, limits, memory use).
    virtual FeedStore& Store() = 0;
};

template <class T> class IFeedHandler : public IFeedHandler<void> {
public:
    // A new typed window over this store.
    virtual std::shared_ptr<IWindow<T>> GetTypedWindow() = 0;

    // Every frame in order, each as the state after it; the state is one object patched in place.
    FrameEnumerator<T> GetEnumerator() { return FrameEnumerator<T>(GetTypedWindow()); }
    FrameIterator<T> begin() {
        return FrameIterator<T>(std::make_shared<FrameEnumerator<T>>(GetTypedWindow()));
    }
    FrameIterator<T> end() { return {}; }
};

} // namespace FeedHandler

// Windows return their store: both interfaces are complete wherever either is used.
#include "feed/handler/IWindow.h"
