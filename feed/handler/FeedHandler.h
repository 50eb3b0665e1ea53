// The store of one feed topic: every frame that arrived, as time-stamped JSON text (full states and
// deltas), read through windows that rebuild the typed state T at any entry.
//
// Create stores with std::make_shared (windows keep their store alive). From outside the namespace
// the class is FeedHandler::FeedHandler<T>.
#pragma once

#include "feed/handler/FeedStore.h"
#include "feed/handler/FeedStoreMaker.h"
#include "feed/handler/IFeedHandler.h"
#include "feed/handler/IWindow.h"
#include "feed/handler/WindowCursor.h"
#include "feed/library/JsonDiff.h"
#include "feed/topics/INotifiable.h"

#include <memory>
#include <simdjson.h>
#include <string>
#include <type_traits>

namespace FeedHandler {

template <class T>
class FeedHandler final : public IFeedHandler<T>, public std::enable_shared_from_this<FeedHandler<T>> {
public:
    class Window;

    explicit FeedHandler(std::string feedName)
        : store(std::move(feedName)) {}

    const std::string& FeedName() const override { return store.FeedName(); }
    void Read(std::string_view text) override { store.Read(text); }
    void AddKeyframe(const boost::json::value& token,
                     std::optional<engine::DateTime> utc = std::nullopt) override {
        store.AddKeyframe(token, utc);
    }
    void AddFrame(const boost::json::value& token, engine::DateTime utc) override {
        store.AddFrame(token, utc);
    }
    int32_t MaxKeyframeInterval() const override { return store.MaxKeyframeInterval(); }
    void SetMaxKeyframeInterval(int32_t interval) override { store.SetMaxKeyframeInterval(interval); }
    void SetEpoc(engine::DateTime epoc) override { store.SetEpoc(epoc); }
    engine::DateTime Epoc() const override { return store.Epoc(); }
    engine::TimeSpan Duration() const override { return store.Duration(); }
    int32_t Frames() const override { return store.Frames(); }
    engine::DateTime GetUtcAt(int32_t index) const override { return store.GetUtcAt(index); }
    std::shared_ptr<IWindow<>> GetWindow() override { return GetTypedWindow(); }
    std::shared_ptr<IWindow<T>> GetTypedWindow() override {
        return std::make_shared<Window>(this->shared_from_this());
    }
    FeedStore& Store() override { return store; }

private:
    FeedStore store;
};

template <class T> class FeedHandler<T>::Window final : public IWindow<T>, private WindowCursor::Target {
public:
    explicit Window(std::shared_ptr<FeedHandler<T>> handler)
        : handler(std::move(handler))
        , cursor(this->handler->store) {}

    const std::shared_ptr<T>& State() const override { return state; }
    FeedHandler<T>& Handler() const override { return *handler; }
    int32_t Index() const override { return cursor.Index(); }
    engine::TimeSpan Timestamp() const override { return cursor.Timestamp(); }
    engine::DateTime Utc() const override { return cursor.Utc(); }
    bool Seek(int32_t index) override { return cursor.Seek(index, *this); }
    bool Seek(engine::DateTime utc) override { return cursor.Seek(utc, *this); }
    bool SeekToNext(engine::DateTime utc) override { return cursor.SeekToNext(utc, *this); }
    bool SeekToPrevious(engine::DateTime utc) override { return cursor.SeekToPrevious(utc, *this); }
    int32_t FindIndex(engine::DateTime utc, std::optional<int32_t> hint = std::nullopt) const override {
        return cursor.FindIndex(utc, hint);
    }

private:
    void ResetState() override { state = std::make_shared<T>(); }
    void ApplyJson(std::string_view json, bool keyframe) override {
        StreamLibrary::JsonDiff::ApplyDiff(json, *state, keyframe);
    }
    void ApplyPadded(std::string_view json, bool keyframe) override {
        StreamLibrary::JsonDiff::ApplyDiffPadded(
            simdjson::padded_string_view(json.data(), json.size(), json.size() + simdjson::SIMDJSON_PADDING),
            *state, keyframe);
    }
    void Updated() override {
        if constexpr (std::is_base_of_v<StreamFeeds::INotifiable, T>) state->Updated();
    }

    std::shared_ptr<FeedHandler<T>> handler;
    std::shared_ptr<T> state = std::make_shared<T>();
    WindowCursor cursor;
};

template <class T> std::shared_ptr<IFeedHandler<>> MakeFeedStore(std::string feedName) {
    return std::make_shared<FeedHandler<T>>(std::move(feedName));
}

} // namespace FeedHandler
