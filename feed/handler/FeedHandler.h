// The store of one feed topic: every frame that arrived, as time-stamped JSON text (full states and
// deltas), read through windows that rebuild the typed state T at any entry.
//
// Create stores with std::make_shared (windows keep their store alive). From outside the namespace
// the class is FeedHandler::FeedHandler<T>.
#pragma once

#include "feed/handler/Checkpoints.h"
#include "feed/handler/FeedStore.h"
#include "feed/handler/FeedStoreMaker.h"
#include "feed/handler/IFeedHandler.h"
#include "feed/handler/IWindow.h"
#include "feed/handler/WindowCursor.h"
#include "feed/library/JsonDiff.h"
#include "feed/library/OrderedPipeline.h"
#include "feed/library/StateBytes.h"
#include "feed/topics/INotifiable.h"
#include "feed/topics/TopicDiffs.h"

#include <memory>
#include <mutex>
#include <simdjson.h>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace FeedHandler {

template <class T>
class FeedHandler final : public IFeedHandler<T>, public std::enable_shared_from_this<FeedHandler<T>> {
public:
    class Window;

    explicit FeedHandler(std::string feedName)
        : store(std::move(feedName)) {
        store.SetSpanListener(&spanBuilds, Checkpoints<T>::MinStep);
    }
    ~FeedHandler() override {
        store.SetSpanListener(nullptr, 0);
        spanBuilds.Abandon();
    }
    FeedHandler(const FeedHandler&) = delete;
    FeedHandler& operator=(const FeedHandler&) = delete;

    const std::string& FeedName() const override { return store.FeedName(); }
    using IFeedHandler<T>::Read;
    ReadReport Read(std::string_view text, const typename IFeedHandler<T>::TextStored& stored) override {
        ReadReport report = store.Read(text, stored);
        BuildCheckpoints();
        return report;
    }
    void EndRead() override {
        store.Compact();
        BuildCheckpoints();
    }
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

    // States kept inside long keyframe spans, for measurements.
    std::size_t CheckpointStates() const { return checkpoints.States(); }
    std::size_t CheckpointBytes() const { return checkpoints.Bytes(); }

private:
    // The kept states of the span of keyframe, made when missing or when the span has grown past
    // them since; null for a store whose spans are short.
    std::shared_ptr<const typename Checkpoints<T>::Span> CheckpointsFor(int32_t keyframe, int32_t target) {
        if (!UsesCheckpoints()) return nullptr;
        auto span = checkpoints.Find(keyframe);
        const auto covered = [&] {
            return keyframe + static_cast<int32_t>(span->states->size()) * span->step > target;
        };
        // A live span that grows is made again once it has grown by a step.
        if (span && (covered() || span->scannedTo + span->step > store.Frames())) return span;
        auto built = BuildSpan(keyframe);
        if (span && built->states->size() <= span->states->size()) {
            // Nothing gained (the budget is spent, or an entry fails): keep what was kept, and
            // count the entries as seen so that the next jump does not try again.
            checkpoints.Release(built->reserved);
            auto kept = std::make_shared<typename Checkpoints<T>::Span>(*span);
            kept->scannedTo = built->scannedTo;
            built = std::move(kept);
        }
        checkpoints.Add(keyframe, built);
        return built;
    }
    int32_t Step() const { return Checkpoints<T>::StepFor(store.MaxKeyframeInterval()); }
    bool UsesCheckpoints() const { return Step() >= Checkpoints<T>::MinStep; }

    // The states of a window that applies every entry from the keyframe on, at every step. The
    // keyframe is applied to a state that already holds what it names, as in a window that jumps
    // there from elsewhere: a keyframe clears what it does not name in objects that exist, where a
    // new window's objects keep what their classes set up. The span's entries are viewed once, so
    // a span that has ended is replayed while the store goes on storing.
    std::shared_ptr<const typename Checkpoints<T>::Span> BuildSpan(int32_t keyframe) {
        using Kept = Checkpoints<T>;
        auto span = std::make_shared<typename Kept::Span>();
        std::vector<EntryView> entries;
        span->scannedTo = store.ViewSpan(keyframe, entries);
        span->step = Step();
        if (entries.empty()) return span;
        const int32_t end = keyframe + static_cast<int32_t>(entries.size()); // past the span's last entry
        const auto states = static_cast<std::size_t>((end - 1 - keyframe) / span->step) + 1;
        // A span no longer than a step gains nothing from kept states.
        if (states < 2) return span;
        const std::size_t estimate = states * Kept::BytesPerTextByte * FeedStore::TextLengthOf(entries.front());
        if (!checkpoints.Reserve(estimate)) return span;
        span->reserved = estimate;
        SpanReplay replay(store, entries, keyframe);
        auto kept = std::make_shared<KeptStates>();
        try {
            replay.Seek(keyframe);
            replay.Seek(keyframe + 1);
            std::size_t keptBytes = 0;
            std::string bytes; // reused
            for (int32_t entry = keyframe; entry < end; entry += span->step) {
                replay.Seek(entry);
                bytes.clear();
                StreamLibrary::detail::WriteState(replay.State(), bytes);
                // The estimate bounds what the span takes; states past it are not kept.
                if (keptBytes + bytes.size() > estimate) break;
                keptBytes += bytes.size();
                kept->Add(bytes);
            }
        } catch (const std::exception&) {
            // An entry that fails, or a state that cannot be copied, ends the span's states there.
        }
        kept->Trim();
        span->states = std::move(kept);
        return span;
    }

    // After a read, the states of every span: those built while the read went on, then the rest
    // side by side on the worker pool.
    void BuildCheckpoints() {
        for (auto& [keyframe, span] : spanBuilds.Finish())
            checkpoints.Add(keyframe, Checkpoints<T>::CopiedHere(*span));
        if (!UsesCheckpoints()) return;
        const std::vector<int32_t> all = store.Keyframes();
        const int32_t frames = store.Frames();
        // Spans no longer than a step gain nothing.
        std::vector<int32_t> keyframes;
        for (std::size_t i = 0; i < all.size(); ++i)
            if ((i + 1 < all.size() ? all[i + 1] : frames) - all[i] > Step() && !checkpoints.Find(all[i]))
                keyframes.push_back(all[i]);
        const std::vector<std::size_t> weights(keyframes.size(), 1);
        std::vector<std::shared_ptr<const typename Checkpoints<T>::Span>> built(keyframes.size());
        StreamLibrary::RunInOrder(
            StreamLibrary::WorkerPool::Shared(), weights, weights.size(),
            [&](std::size_t i) {
                try {
                    built[i] = BuildSpan(keyframes[i]);
                } catch (...) {
                    // Without them the span is applied entry by entry.
                }
            },
            [&](std::size_t i) {
                if (built[i]) checkpoints.Add(keyframes[i], Checkpoints<T>::CopiedHere(*built[i]));
                built[i].reset();
                return true;
            });
    }

    // A window's seeks over a span's viewed entries, without kept states.
    class SpanReplay final : private WindowCursor::Target {
    public:
        SpanReplay(const FeedStore& store, std::span<const EntryView> entries, int32_t keyframe)
            : cursor(store, entries, keyframe) {}
        void Seek(int32_t index) { cursor.Seek(index, *this); }
        const T& State() const { return *state; }

    private:
        void ResetState() override { state = std::make_shared<T>(); }
        void ApplyJson(std::string_view json, bool keyframe) override { ApplyText(json, *state, keyframe); }
        void ApplyPadded(std::string_view json, bool keyframe) override { ApplyPaddedText(json, *state, keyframe); }
        void Updated() override { Notify(*state); }
        void Diverged() override {}
        int32_t SkipAhead(int32_t, int32_t at, int32_t, bool) override { return at; }

        std::shared_ptr<T> state = std::make_shared<T>();
        WindowCursor cursor;
    };

    static void ApplyText(std::string_view json, T& state, bool keyframe) {
        StreamLibrary::JsonDiff::ApplyDiff(json, state, keyframe);
    }
    static void ApplyPaddedText(std::string_view json, T& state, bool keyframe) {
        StreamLibrary::JsonDiff::ApplyDiffPadded(
            simdjson::padded_string_view(json.data(), json.size(), json.size() + simdjson::SIMDJSON_PADDING),
            state, keyframe);
    }
    static void Notify(T& state) {
        if constexpr (std::is_base_of_v<StreamFeeds::INotifiable, T>) state.Updated();
    }

    // The spans a read ends, built on the worker pool while the read goes on (off the reading
    // thread, which stores in order); the read's end takes what they made.
    class SpanBuilds final : public SpanListener, private StreamLibrary::WorkerPool::Job {
    public:
        explicit SpanBuilds(FeedHandler& owner)
            : owner(owner) {}

        void SpanEnded(int32_t keyframe, int32_t end) override {
            if (!owner.UsesCheckpoints() || end - keyframe <= owner.Step()) return;
            std::lock_guard guard(mutex);
            pending.push_back(keyframe);
            StreamLibrary::WorkerPool& pool = StreamLibrary::WorkerPool::Shared();
            if (!std::exchange(joined, true))
                pool.Join(*this);
            else
                pool.Wake();
        }

        void Clearing() override {
            for (auto& [keyframe, span] : Abandon())
                owner.checkpoints.Release(span->reserved);
            owner.checkpoints.Clear();
        }

        // Finish without building what no thread has started.
        auto Abandon() {
            {
                std::lock_guard guard(mutex);
                next = pending.size();
            }
            return Finish();
        }

        // Builds what is left on the calling thread, waits for the pool's builds, and answers
        // every span built since the last call.
        std::vector<std::pair<int32_t, std::shared_ptr<const typename Checkpoints<T>::Span>>> Finish() {
            while (RunPiece()) {
            }
            bool leave = false;
            {
                std::lock_guard guard(mutex);
                leave = std::exchange(joined, false);
            }
            if (leave) StreamLibrary::WorkerPool::Shared().Leave(*this);
            std::lock_guard guard(mutex);
            return std::exchange(built, {});
        }

    private:
        bool RunPiece() noexcept override {
            int32_t keyframe = 0;
            {
                std::lock_guard guard(mutex);
                if (next == pending.size()) return false;
                keyframe = pending[next++];
            }
            std::shared_ptr<const typename Checkpoints<T>::Span> span;
            try {
                span = owner.BuildSpan(keyframe);
            } catch (...) {
                // Without them the span is applied entry by entry.
            }
            std::lock_guard guard(mutex);
            if (span) built.emplace_back(keyframe, std::move(span));
            return true;
        }

        FeedHandler& owner;
        std::mutex mutex;
        std::vector<int32_t> pending;
        std::size_t next = 0; // pending[next] is the next to build
        std::vector<std::pair<int32_t, std::shared_ptr<const typename Checkpoints<T>::Span>>> built;
        bool joined = false;
    };

    FeedStore store;
    Checkpoints<T> checkpoints;
    SpanBuilds spanBuilds{*this}; // last: its builds end before the store and states go
};

// A window's state follows the store's kept states of a span (lineage) from the moment it equals
// the first of them right after the span's keyframe applied; entries applied in order keep it so,
// as does taking a kept state, and anything else ends it. Only then may a seek take a kept state.
template <class T> class FeedHandler<T>::Window final : public IWindow<T>, private WindowCursor::Target {
public:
    explicit Window(std::shared_ptr<FeedHandler<T>> handler, bool useCheckpoints = true)
        : handler(std::move(handler))
        , cursor(this->handler->store)
        , useCheckpoints(useCheckpoints) {}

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
    // Fewer entries than this are applied rather than copying a kept state.
    static constexpr int32_t MinSkip = 16;

    void ResetState() override {
        state = std::make_shared<T>();
        lineage = -1;
    }
    void ApplyJson(std::string_view json, bool keyframe) override {
        if (keyframe) lineage = -1;
        FeedHandler::ApplyText(json, *state, keyframe);
    }
    void ApplyPadded(std::string_view json, bool keyframe) override {
        if (keyframe) lineage = -1;
        FeedHandler::ApplyPaddedText(json, *state, keyframe);
    }
    void Updated() override { FeedHandler::Notify(*state); }
    void Diverged() override { lineage = -1; }
    int32_t SkipAhead(int32_t keyframe, int32_t at, int32_t target, bool keyframeApplied) override {
        if (!useCheckpoints || target - at < MinSkip) return at;
        auto span = handler->CheckpointsFor(keyframe, target);
        if (!span || span->states->empty()) return at;
        if (keyframeApplied) {
            try {
                std::string bytes;
                StreamLibrary::detail::WriteState(*state, bytes);
                if (bytes == span->states->First()) lineage = keyframe;
            } catch (const std::exception&) {
                lineage = -1;
            }
        }
        if (lineage != keyframe) return at;
        const auto kept = std::min<std::size_t>(static_cast<std::size_t>(target - keyframe) /
                                                    static_cast<std::size_t>(span->step),
                                                span->states->size() - 1);
        const int32_t entry = keyframe + static_cast<int32_t>(kept) * span->step;
        if (entry - at < MinSkip) return at;
        StreamLibrary::detail::ReadState(span->states->Read(kept, keptBytes), *state);
        return entry;
    }

    std::shared_ptr<FeedHandler<T>> handler;
    std::shared_ptr<T> state = std::make_shared<T>();
    WindowCursor cursor;
    const bool useCheckpoints;
    int32_t lineage = -1; // the span whose kept states this state follows, -1 for none
    std::string keptBytes; // a kept state inflated, reused
};

template <class T> std::shared_ptr<IFeedHandler<>> MakeFeedStore(std::string feedName) {
    return std::make_shared<FeedHandler<T>>(std::move(feedName));
}

} // namespace FeedHandler
