// The store of every topic of one session: one feed handler and one window per topic of the
// session type. Keyframes are stored on the main thread; live deltas are queued and stored in
// batches on the incoming-data thread. Seek moves every window to one instant and hands out the
// snapshot of all topic states.
//
// Threads: the main thread builds, seeks and resets. The incoming-data thread (at most one, ever)
// stores deltas and raises OnDelta; it reaches the main thread only through the message queue.
// The handler list, the topic lookup and the epoch are guarded by one lock.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "feed/handler/FeedHandler.h"
#include "feed/processor/OmbrixData2.h"
#include "feed/topics/SessionDataSeries.h"
#include "framework/mvc/Service.h"

#include <atomic>
#include <boost/json/value.hpp>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace StreamFeeds {

// One queued live delta.
struct DataEvent {
    boost::json::value patch;
    std::string channel;
    engine::DateTime timestamp; // UTC, as the hub gave it
};

// One frame loaded into a look-ahead queue.
struct QueuedFrame {
    int32_t Index = 0;            // the frame's index in its topic
    int32_t NumberOfElements = 0; // items it put into the queue
};

class OmbrixDataProcessor2 : public Quillory::Velloch::Framework::Service {
public:
    static constexpr std::string_view SESSIONINFO_FEEDNAME = "SessionInfo";

    template <class T> using Handler = FeedHandler::FeedHandler<T>;
    using HandlerPtr = std::shared_ptr<FeedHandler::IFeedHandler<>>;
    using WindowPtr = std::shared_ptr<FeedHandler::IWindow<>>;

    static std::shared_ptr<OmbrixDataProcessor2> InstanceOf();
    OmbrixDataProcessor2();
    ~OmbrixDataProcessor2() override;

    engine::Event<> OnKeyframe; // main thread
    engine::Event<> OnDelta;    // the incoming-data thread, once per stored batch

    // Replaces the handlers and windows with those of the session type; an unknown type throws
    // std::out_of_range and leaves them as they were.
    void BuildFeedHandlers(const std::string& sessionType);
    // Stores a keyframe (an object of topic name to full state), then raises OnKeyframe.
    void ProcessKeyframe(const boost::json::value& data);
    // Starts the incoming-data thread when none runs, then queues the delta.
    void ProcessDelta(boost::json::value delta, std::string channel, engine::DateTime timestamp);

    // Moves every window to utc; data is the current snapshot (the same object when only car data
    // or positions moved). False when there is none.
    bool Seek(engine::DateTime utc, std::shared_ptr<OmbrixData2>& data);

    // Runs InitEpoch, then the epoch (DateTime::MinValue() while unknown).
    engine::DateTime Epoc();
    // Takes the epoch from the clock topic's first frame once it has one.
    void InitEpoch();
    // The UTC time of the newest stored frame of any topic; DateTime::MaxValue() without handlers.
    engine::DateTime End();

    HandlerPtr GetFeedHandler(std::string_view name) const;
    template <class T> std::shared_ptr<Handler<T>> GetFeedHandler() const;
    WindowPtr GetWindow(std::string_view name) const;
    std::vector<HandlerPtr> Handlers() const;
    const std::vector<WindowPtr>& Windows() const { return windows; }

    // Every stored frame of a topic, as an enumeration (range-for); none without the topic.
    std::shared_ptr<FeedHandler::IFeedHandler<StreamFeeds::LapCount>> SeekAllLaps() const;
    std::shared_ptr<FeedHandler::IFeedHandler<StreamFeeds::SessionStatus>>
    SeekAllSessionStatusMessages() const;
    std::shared_ptr<FeedHandler::IFeedHandler<SessionDataSeries>> SeekAllSessionDataSeries() const;
    std::shared_ptr<FeedHandler::IFeedHandler<StreamFeeds::TrackStatus>> SeekAllTrackStatus() const;

    // One-off lookups on fresh windows, so the seek's own windows do not move.
    std::shared_ptr<SessionDataSeries> SeekSessionDataSeries(engine::DateTime utc) const;
    std::shared_ptr<StreamFeeds::LapCount> SeekLap(engine::DateTime utc) const;
    std::shared_ptr<DriverQualifyingPage> SeekQualifyingPage(engine::DateTime utc) const;
    std::shared_ptr<FeedHandler::IWindow<DriverQualifyingPage>>
    SeekQualifyingWindow(engine::DateTime utc) const;
    // The session's start from the epoch: the time of the second status frame when the first is
    // Inactive, else zero.
    engine::TimeSpan GetStartTime() const;

    // Forgets the session: ends the incoming-data thread (also while it waits for a keyframe) and
    // drops the queues, windows, handlers, lookup and epoch. LastResult stays.
    void Reset();

    // The class name, as log lines show objects ("StreamFeeds.OmbrixDataProcessor2").
    std::string ToString() const;

    std::shared_ptr<OmbrixData2> LastResult;

protected:
    void Dispose(bool disposing) override;

private:
    void StoreKeyframe(const boost::json::value& keyframe);
    void StoreDelta(const DataEvent& delta);
    void UpdateSessionInfo(const boost::json::value& token);
    HandlerPtr GetHandler(std::string_view name) const; // feedsLock held
    HandlerPtr LookUp(std::string_view name);
    void SetEpochOnHandlers(engine::DateTime epoch); // feedsLock held
    void EpochFromFirstTimedFrame(engine::DateTime timestamp);

    void StartIncomingDataThread();
    void StopIncomingDataThread();
    void QueueIncomingDelta(DataEvent delta);
    std::optional<DataEvent> DequeueIncomingDelta();
    void ProcessThread();
    void ProcessIncomingData();
    // Sleeps up to duration; false when the thread is to stop.
    bool Pause(std::chrono::milliseconds duration);

    template <class T, class Item>
    void ProcessBatchData(FeedHandler::IWindow<T>& window, std::deque<std::shared_ptr<Item>>& items,
                          std::deque<QueuedFrame>& records);

    std::mutex deltaQueueIncomingLock;
    std::deque<DataEvent> deltaQueueIncoming;
    std::atomic<bool> isProcessing = false;
    std::atomic<bool> hasIncomingDeltas = false;
    std::atomic<bool> hasKeyframe = false;
    std::thread threadIncomingData;
    std::atomic<std::thread::id> incomingThreadId;
    std::mutex threadLock; // starting and ending the thread
    std::mutex wakeLock;
    std::condition_variable wake;

    mutable std::mutex feedsLock; // handlers, topic lookup, epoch
    std::vector<HandlerPtr> handlers;
    std::vector<WindowPtr> windows; // main thread only
    // How the seek moves each window, decided once when the windows are built.
    enum class WindowKind { CarData, Positions, Other };
    std::vector<WindowKind> windowKinds; // parallel to windows
    std::vector<std::pair<std::string, HandlerPtr>> _subscribedFeeds;
    engine::DateTime _epoc = engine::DateTime::MinValue();
    bool clockMissing = false; // the keyframe had no clock: the first timed frame gives the epoch

    std::shared_ptr<OmbrixData2::CarDataQueue> telemetry = std::make_shared<OmbrixData2::CarDataQueue>();
    std::deque<QueuedFrame> telemetryQueueInfo;
    std::shared_ptr<OmbrixData2::PositionQueue> positions = std::make_shared<OmbrixData2::PositionQueue>();
    std::deque<QueuedFrame> positionQueueInfo;
};

template <class T> std::shared_ptr<FeedHandler::FeedHandler<T>> OmbrixDataProcessor2::GetFeedHandler() const {
    std::lock_guard guard(feedsLock);
    for (const auto& handler : handlers)
        if (auto typed = std::dynamic_pointer_cast<Handler<T>>(handler)) return typed;
    return nullptr;
}

} // namespace StreamFeeds
