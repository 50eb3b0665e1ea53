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
#include "feed/handler/IFeedHandler.h"
#include "feed/library/SideTask.h"
#include "framework/Framework.h"
#include "framework/mvc/Service.h"

#include <atomic>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace StreamFeeds {

class DriverQualifyingPage;
class ExtrapolatedClock;
class IncomingDataThread;
class LapCount;
class OmbrixData2;
class SessionDataSeries;
class SessionStatus;
class TrackStatus;
struct DataEvent;

class OmbrixDataProcessor2 : public Framework::Service,
                             public std::enable_shared_from_this<OmbrixDataProcessor2> {
public:
    static constexpr std::string_view SESSIONINFO_FEEDNAME = "SessionInfo";

    template <class T> using Handler = FeedHandler::IFeedHandler<T>;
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
    // Starts the incoming-data thread when none runs (again, with a log line, after one ended on a
    // failure), then queues the delta. The processor must be held by a std::shared_ptr.
    void ProcessDelta(boost::json::value delta, std::string channel, engine::DateTime timestamp);

    // Moves every window to utc; data is the current snapshot (the same object when only car data
    // or positions moved). False when there is none. A window whose entry fails is logged with its
    // topic and entry (once) and stays past that entry; the other windows move on.
    bool Seek(engine::DateTime utc, std::shared_ptr<OmbrixData2>& data);

    // Runs InitEpoch, then the epoch (DateTime::MinValue() while unknown).
    engine::DateTime Epoc();
    // Takes the epoch from the clock topic's first frame that reads with a time; a frame that fails
    // is logged with its topic and entry once and the next one is tried.
    void InitEpoch();
    // The UTC time of the newest stored frame of any topic; DateTime::MaxValue() without handlers.
    engine::DateTime End();

    HandlerPtr GetFeedHandler(std::string_view name) const;
    template <class T> std::shared_ptr<Handler<T>> GetFeedHandler() const;
    WindowPtr GetWindow(std::string_view name) const;
    std::vector<HandlerPtr> Handlers() const;
    // The windows of the seek; those of car data and positions stay unmoved (see queueIndexes_).
    const std::vector<WindowPtr>& Windows() const { return windows_; }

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
    struct LookAhead;

    void StoreKeyframe(const boost::json::value& keyframe);
    void StoreDelta(const DataEvent& delta);
    void StoreBatch(std::deque<DataEvent>& batch);
    void UpdateSessionInfo(const boost::json::value& token);
    HandlerPtr GetHandler(std::string_view name) const; // feedsLock held
    HandlerPtr LookUp(std::string_view name);
    void SetEpochOnHandlers(engine::DateTime epoch); // feedsLock held
    void EpochFromFirstTimedFrame(engine::DateTime timestamp);
    // False when the entry itself does not apply; failures of entries not read before are logged.
    bool SeekClockEntry(FeedHandler::IWindow<ExtrapolatedClock>& window, int32_t entry); // feedsLock held
    void StopIncomingDataThread();                                                       // threadLock held
    // A seek further than JumpBeyond, or back, is a jump: the look-ahead then inflates and reads
    // three frames of car data and of positions afresh, on a side thread while this one applies
    // the other windows' keyframes. A tick reads a frame or none, all on this thread.
    static constexpr engine::TimeSpan JumpBeyond = engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond);
    bool SeekWindows(engine::DateTime utc);
    void SeekWindow(std::size_t index, engine::DateTime utc, bool& moved);
    // Sets the queue index of a car-data or position window to target, clamped to its frames;
    // false when it already stood there.
    bool MoveQueueIndex(std::size_t window, int32_t target);

    std::atomic<bool> hasKeyframe_ = false;
    std::mutex threadLock_; // the incoming-data thread, started and ended under it
    std::unique_ptr<IncomingDataThread> incoming_;

    mutable std::mutex feedsLock_; // handlers, topic lookup, epoch
    std::vector<HandlerPtr> handlers_;
    std::vector<WindowPtr> windows_; // main thread only
    // How the seek moves each window, decided once when the windows are built.
    enum class WindowKind { CarData, Positions, Other };
    std::vector<WindowKind> windowKinds_; // parallel to windows
    std::vector<int32_t> failedEntries_;  // parallel to windows: the last entry logged as failing
    // Parallel to windows: the frame the look-ahead queues of car data and positions stand at (none
    // before the first seek). Those topics reach the snapshot only through the queues, so their own
    // windows are not moved: each frame is inflated and read once, by the look-ahead.
    std::vector<std::optional<int32_t>> queueIndexes_;
    std::vector<std::pair<std::string, HandlerPtr>> _subscribedFeeds;
    engine::DateTime _epoc = engine::DateTime::MinValue();
    bool clockMissing_ = false;    // the keyframe had no clock: the first timed frame gives the epoch
    int32_t clockEntriesRead_ = 0; // clock entries already found to give no epoch

    std::unique_ptr<LookAhead> lookAhead_; // main thread only (and jumpSide_ within a jump)
    engine::DateTime lastSeek_ = engine::DateTime::MinValue(); // main thread only
    StreamLibrary::SideTask jumpSide_; // moves the look-ahead within a jump
};

template <class T>
std::shared_ptr<FeedHandler::IFeedHandler<T>> OmbrixDataProcessor2::GetFeedHandler() const {
    std::lock_guard guard(feedsLock_);
    for (const auto& handler : handlers_)
        if (auto typed = std::dynamic_pointer_cast<Handler<T>>(handler)) return typed;
    return nullptr;
}

} // namespace StreamFeeds
