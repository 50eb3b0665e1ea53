/*
 * Stores a session's keyframes and live deltas in per-topic handlers and answers what the session
 * looked like at a given time. ProcessDelta queues to the incoming-data thread, which comes back
 * through StoreBatch and StoreDelta; ProcessKeyframe stores on its caller's thread.
 * BuildFeedHandlers must run first, as a topic without a handler is not stored. Seek moves the
 * windows, refills the look-ahead queues and returns the shared LastResult. feedsLock_ guards the
 * handlers and the epoch, threadLock_ the start and stop of the thread; the seek state has no
 * lock, so Seek is for one thread at a time.
 */
#include "feed/processor/OmbrixDataProcessor2.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "feed/handler/FeedHandlerFactory.h"
#include "feed/handler/WindowCursor.h"
#include "feed/processor/IncomingDataThread.h"
#include "feed/processor/OmbrixData2.h"
#include "feed/processor/SessionInfoChangedMessage.h"
#include "feed/topics/PositionSeries.h"
#include "feed/topics/SessionStatusExtensions.h"
#include "framework/Framework.h"
#include "framework/messages/MessageQueue.h"
#include "framework/utils/TypeName.h"

#include <algorithm>
#include <boost/json/value.hpp>

namespace StreamFeeds {

namespace {

using engine::DateTime;
using engine::Log;
using engine::TimeSpan;
using FeedHandler::FeedHandlerFactory;

// The processor whose batch this thread is storing, if any.
thread_local const void* storingFor = nullptr;

// One frame loaded into a look-ahead queue.
struct QueuedFrame {
    int32_t Index = 0;            // the frame's index in its topic
    int32_t NumberOfElements = 0; // items it put into the queue
};

// The "Utc" of the keyframe's clock topic; none when it is missing or unreadable.
std::optional<DateTime> ReadClockTime(const boost::json::object& keyframe) {
    try {
        const auto* clock = keyframe.if_contains("ExtrapolatedClock");
        if (!clock || !clock->is_object()) return std::nullopt;
        const auto* utc = clock->get_object().if_contains("Utc");
        if (!utc) return std::nullopt;
        return engine::json::FromJson<DateTime>(*utc);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The count is capped at the queue's size: dropping 5 from a queue of 3 removes 3 rather than
// erasing past the end.
template <class T> void DropFront(std::deque<T>& queue, std::size_t count) {
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(std::min(count, queue.size())));
}

// The items one look-ahead frame contributes: car-data entries or position blocks.
template <class Item, class List>
void Enqueue(const FeedHandler::IWindow<>& window, const List& list, std::deque<std::shared_ptr<Item>>& items,
             std::deque<QueuedFrame>& records) {
    // A frame without items gets no record, so the recorded indexes can have gaps: frames 10, 11
    // and 12 with an empty 11 leave records for 10 and 12.
    if (list.size() == 0) return;
    for (const auto& item : list)
        items.push_back(item);
    records.push_back({window.Index(), static_cast<int32_t>(list.size())});
}

void EnqueueFrame(const FeedHandler::IWindow<CarData>& window, OmbrixData2::CarDataQueue& items,
                  std::deque<QueuedFrame>& records) {
    Enqueue(window, window.State()->Entries, items, records);
}

void EnqueueFrame(const FeedHandler::IWindow<PositionSeries>& window, OmbrixData2::PositionQueue& items,
                  std::deque<QueuedFrame>& records) {
    Enqueue(window, window.State()->Position, items, records);
}

} // namespace

// The car-data entries and position blocks of the frames around the seek, and which frames they
// came from.
struct OmbrixDataProcessor2::LookAhead {
    // Shared so that a snapshot can hold the deque itself; it is changed in place and not
    // replaced.
    std::shared_ptr<OmbrixData2::CarDataQueue> telemetry = std::make_shared<OmbrixData2::CarDataQueue>();
    std::deque<QueuedFrame> telemetryQueueInfo;
    std::shared_ptr<OmbrixData2::PositionQueue> positions = std::make_shared<OmbrixData2::PositionQueue>();
    std::deque<QueuedFrame> positionQueueInfo;

    // Each deque and its records are emptied together, since the records count the items from its
    // front. Snapshots share the deques and see them empty too.
    void Clear() {
        telemetry->clear();
        telemetryQueueInfo.clear();
        positions->clear();
        positionQueueInfo.clear();
    }
    // Queues the frames from index on, applied once each by windows of their own.
    template <class T, class Item>
    void ProcessBatchData(FeedHandler::IFeedHandler<T>& handler, int32_t index,
                          std::deque<std::shared_ptr<Item>>& items, std::deque<QueuedFrame>& records);
};

std::shared_ptr<OmbrixDataProcessor2> OmbrixDataProcessor2::InstanceOf() {
    // Being held by a shared_ptr is what lets weak_from_this work in ProcessDelta, which throws
    // otherwise.
    return std::make_shared<OmbrixDataProcessor2>();
}

OmbrixDataProcessor2::OmbrixDataProcessor2()
    : lookAhead_(std::make_unique<LookAhead>()) {}

// When the last reference is released inside a batch, this runs on the incoming-data thread, which
// is then detached instead of joined.
OmbrixDataProcessor2::~OmbrixDataProcessor2() {
    std::lock_guard guard(threadLock_);
    StopIncomingDataThread();
}

std::string OmbrixDataProcessor2::ToString() const {
    return Velloch::Util::TypeName(typeid(*this));
}

void OmbrixDataProcessor2::Dispose(bool disposing) {
    Log::Info("[{0}] Disposing...", *this);
    Reset();
    Service::Dispose(disposing);
}

// ---- handlers ------------------------------------------------------------------------------------

void OmbrixDataProcessor2::BuildFeedHandlers(const std::string& sessionType) {
    // Builds into local lists first and swaps them in under the lock, so Handlers gives the old
    // set or the new one, not a half-built one. The window lists run in parallel: entry i of
    // windowKinds_, failedEntries_ and queueIndexes_ belongs to windows_[i].
    Log::Info("[{0}] BuildFeedHandlers()", *this);
    const auto& mappings = FeedHandlerFactory::GetFeedTypes(sessionType);
    std::vector<HandlerPtr> built;
    std::vector<WindowPtr> builtWindows;
    std::vector<WindowKind> builtKinds;
    for (const auto& mapping : mappings) {
        // Skipped before anything is appended, which keeps the lists in step.
        if (!mapping.Create) {
            Log::Error("[{0}] BuildFeedHandlers() Error: null mapping", *this);
            continue;
        }
        Log::Info("[{0}] BuildFeedHandler() Mapping:{1}", *this, mapping.Name);
        HandlerPtr handler = FeedHandlerFactory::CreateFeedHandler(mapping.Name, mapping.Type);
        handler->SetMaxKeyframeInterval(mapping.Name == "TimingData" ? 500 : 100);
        builtWindows.push_back(handler->GetWindow());
        // SeekWindow casts the window by this kind without a check, so the kind must follow the
        // mapping's type.
        builtKinds.push_back(mapping.Type == typeid(CarData)          ? WindowKind::CarData
                             : mapping.Type == typeid(PositionSeries) ? WindowKind::Positions
                                                                      : WindowKind::Other);
        built.push_back(std::move(handler));
    }
    std::lock_guard guard(feedsLock_);
    handlers_ = std::move(built);
    windows_ = std::move(builtWindows);
    // MinValue marks that no seek was made yet, so the next one counts as a jump.
    lastSeek_ = DateTime::MinValue();
    windowKinds_ = std::move(builtKinds);
    // -1 stands for no failed entry yet, and an empty queue index makes the first look-ahead seek
    // load its frames.
    failedEntries_.assign(windows_.size(), -1);
    queueIndexes_.assign(windows_.size(), std::nullopt);
}

std::vector<OmbrixDataProcessor2::HandlerPtr> OmbrixDataProcessor2::Handlers() const {
    std::lock_guard guard(feedsLock_);
    return handlers_;
}

OmbrixDataProcessor2::HandlerPtr OmbrixDataProcessor2::GetHandler(std::string_view name) const {
    // Caller holds feedsLock_. Null when no handler has the name.
    for (const auto& handler : handlers_)
        if (handler->FeedName() == name) return handler;
    return nullptr;
}

OmbrixDataProcessor2::HandlerPtr OmbrixDataProcessor2::GetFeedHandler(std::string_view name) const {
    std::lock_guard guard(feedsLock_);
    return GetHandler(name);
}

OmbrixDataProcessor2::WindowPtr OmbrixDataProcessor2::GetWindow(std::string_view name) const {
    for (const auto& window : windows_)
        if (window->Handler().FeedName() == name) return window;
    return nullptr;
}

OmbrixDataProcessor2::HandlerPtr OmbrixDataProcessor2::LookUp(std::string_view name) {
    // Answers from the list of channels met before and adds a handler found for the first time. A
    // channel with no handler is not remembered, so its next delta searches the handlers again.
    std::lock_guard guard(feedsLock_);
    for (const auto& [channel, handler] : _subscribedFeeds)
        if (channel == name) return handler;
    HandlerPtr handler = GetHandler(name);
    if (handler) _subscribedFeeds.emplace_back(std::string(name), handler);
    return handler;
}

// ---- keyframes and deltas ------------------------------------------------------------------------

void OmbrixDataProcessor2::ProcessKeyframe(const boost::json::value& data) {
    StoreKeyframe(data);
    // Listeners run after the whole keyframe is stored, when StoreKeyframe has let go of its
    // locks, so they may call back into the processor.
    OnKeyframe.Invoke();
}

void OmbrixDataProcessor2::StoreKeyframe(const boost::json::value& keyframe) {
    if (const auto* topics = keyframe.if_object()) {
        std::optional<DateTime> clockTime = ReadClockTime(*topics);
        if (!clockTime) {
            Log::Warning(
                "[{0}] StoreKeyframe() the keyframe has no clock time; the epoch comes from the first frame "
                "with a time",
                *this);
            std::lock_guard guard(feedsLock_);
            // Lets EpochFromFirstTimedFrame fall back on a delta's time if the clock topic gives
            // no epoch.
            clockMissing_ = true;
        }
        for (const auto& [name, value] : *topics) {
            std::string_view topic(name.data(), name.size());
            HandlerPtr handler;
            {
                std::lock_guard guard(feedsLock_);
                // The lock covers just the lookup; the shared pointer keeps the handler alive
                // while AddKeyframe runs without the lock.
                handler = GetHandler(topic);
                if (handler) {
                    auto found = std::find_if(_subscribedFeeds.begin(), _subscribedFeeds.end(),
                                              [&](const auto& entry) { return entry.first == topic; });
                    if (found != _subscribedFeeds.end())
                        found->second = handler;
                    else
                        _subscribedFeeds.emplace_back(std::string(topic), handler);
                }
            }
            if (handler) {
                // A topic that fails is logged and the topics after it are still stored.
                try {
                    handler->AddKeyframe(value, clockTime);
                } catch (const std::exception& e) {
                    Log::Error("[{0}] StoreKeyframe() {1}: {2}", *this, topic, e.what());
                }
            }
            // Sent even without a handler or after a failed store, since the message is built from
            // the value itself.
            if (topic == SESSIONINFO_FEEDNAME) UpdateSessionInfo(value);
        }
    }
    // Tried before a waiting thread is let go, so a usable clock frame in the keyframe sets the
    // epoch ahead of the queued deltas.
    InitEpoch();
    std::lock_guard guard(threadLock_);
    // Set under the same lock that ProcessDelta starts threads with: a thread is either started
    // with the flag already true or told here, so it cannot miss the keyframe.
    hasKeyframe_ = true;
    if (incoming_) incoming_->KeyframeStored();
}

void OmbrixDataProcessor2::StoreDelta(const DataEvent& delta) {
    if (HandlerPtr handler = LookUp(delta.channel)) {
        // Reached just for a channel with a handler, so a delta that is not stored does not set
        // the epoch.
        EpochFromFirstTimedFrame(delta.timestamp);
        try {
            handler->AddFrame(delta.patch, delta.timestamp);
        } catch (const std::exception& e) {
            Log::Warning("[{0}] StoreDelta() {1}: {2}", *this, delta.channel, e.what());
        }
    }
    if (delta.channel == SESSIONINFO_FEEDNAME) UpdateSessionInfo(delta.patch);
}

void OmbrixDataProcessor2::UpdateSessionInfo(const boost::json::value& token) {
    std::shared_ptr<SessionInfo> info;
    try {
        info = std::make_shared<SessionInfo>(engine::json::FromJson<SessionInfo>(token));
    } catch (const std::exception&) {
        // A token that does not read still sends a message, with no session information in it.
        info = nullptr;
    }
    try {
        // The exception turns a missing queue into the log line below, so storing goes on without
        // the message.
        if (!MessageQueue) throw std::runtime_error("no message queue");
        MessageQueue->Add(SessionInfoChangedMessage::InstanceOf()->SetSessionInfo(std::move(info)));
    } catch (const std::exception& e) {
        Log::Error("Failed to send sessionInfo {0}", e);
    }
}

// ---- epoch ---------------------------------------------------------------------------------------

void OmbrixDataProcessor2::InitEpoch() {
    // MinValue means no epoch yet; once set, it stays until Reset.
    std::lock_guard guard(feedsLock_);
    if (_epoc != DateTime::MinValue()) return;
    std::shared_ptr<Handler<ExtrapolatedClock>> clock;
    for (const auto& handler : handlers_)
        if ((clock = std::dynamic_pointer_cast<Handler<ExtrapolatedClock>>(handler))) break;
    if (!clock) return;
    // The number of entries read is kept between calls, so a call resumes at the first one not yet
    // tried: after entries 0 to 2 gave nothing, it starts at entry 3.
    auto window = clock->GetTypedWindow();
    // A frame that does not read, or has no time yet, gives no epoch: the next one may.
    for (; clockEntriesRead_ < clock->Frames(); ++clockEntriesRead_)
        if (SeekClockEntry(*window, clockEntriesRead_) && window->State()->Utc != DateTime::MinValue()) {
            // A clock entry that says 14:00:10 at offset 10 s gives an epoch of 14:00:00.
            SetEpochOnHandlers(window->State()->Utc - window->Timestamp());
            return;
        }
}

bool OmbrixDataProcessor2::SeekClockEntry(FeedHandler::IWindow<ExtrapolatedClock>& window, int32_t entry) {
    // Each failure leaves the window past the failing entry, so this ends.
    for (;;) {
        // The way to an entry may lead over a bad one. If entry 5 is wanted and entry 2 fails, the
        // first Seek throws for 2, the next goes on from there and returns true at 5; a failure of
        // 5 itself returns false.
        try {
            window.Seek(entry);
            return true;
        } catch (const FeedHandler::FrameApplyError& e) {
            // Earlier entries were logged when they were read first.
            if (e.Entry >= clockEntriesRead_) Log::Error("[{0}] InitEpoch() {1}", *this, e.what());
            if (e.Entry == entry) return false;
        }
    }
}

void OmbrixDataProcessor2::EpochFromFirstTimedFrame(DateTime timestamp) {
    {
        std::lock_guard guard(feedsLock_);
        // Nothing to do when the keyframe had a clock time or the epoch is known. The lock ends
        // with this block because InitEpoch takes it itself.
        if (!clockMissing_ || _epoc != DateTime::MinValue()) return;
    }
    InitEpoch();
    std::lock_guard guard(feedsLock_);
    // Checked again, since InitEpoch may have found an epoch in the clock topic, which goes before
    // the delta's own time.
    if (_epoc != DateTime::MinValue()) return;
    Log::Info("[{0}] Epoch {1} from the first frame with a time", *this, timestamp);
    SetEpochOnHandlers(timestamp);
}

void OmbrixDataProcessor2::SetEpochOnHandlers(DateTime epoch) {
    // Caller holds feedsLock_, so the processor's epoch and those of its handlers change together.
    _epoc = epoch;
    for (const auto& handler : handlers_)
        handler->SetEpoc(epoch);
}

DateTime OmbrixDataProcessor2::Epoc() {
    // Tries the clock again on each call until an epoch is known; the result is MinValue while
    // there is none.
    InitEpoch();
    std::lock_guard guard(feedsLock_);
    return _epoc;
}

DateTime OmbrixDataProcessor2::End() {
    // Without handlers there is no duration to measure, and MaxValue leaves the end open.
    if (Handlers().empty()) return DateTime::MaxValue();
    InitEpoch();
    std::lock_guard guard(feedsLock_);
    // The longest topic decides: durations of 0:10 and 1:30 put the end at the epoch plus 1:30.
    TimeSpan longest = TimeSpan::Zero();
    for (const auto& handler : handlers_)
        longest = std::max(longest, handler->Duration());
    return _epoc + longest;
}

// ---- incoming-data thread ------------------------------------------------------------------------

void OmbrixDataProcessor2::ProcessDelta(boost::json::value delta, std::string channel, DateTime timestamp) {
    DataEvent event{std::move(delta), std::move(channel), timestamp};
    // A listener on the incoming-data thread is already where deltas are stored.
    if (storingFor == this) {
        // Stored at once, ahead of what still waits in the queue, and without threadLock_: a Reset
        // elsewhere holds that lock while it joins this thread, so waiting for it would block
        // both. No OnDelta of its own follows.
        StoreDelta(event);
        return;
    }
    std::lock_guard guard(threadLock_);
    if (!incoming_ || !incoming_->Running()) {
        IncomingDataThread::Batch pending;
        if (incoming_) {
            Log::Warning("[{0}] IncomingDataThread had ended; starting a new one", *this);
            // The deltas left behind go to the new thread first and the present one is queued
            // after them, so their order is kept.
            pending = incoming_->TakePending();
            incoming_.reset();
        }
        // Weak, because the processor owns the thread object and the thread holds this function; a
        // strong reference would let the running thread keep its own owner alive.
        std::weak_ptr<OmbrixDataProcessor2> self = weak_from_this();
        if (self.expired()) throw std::logic_error("ProcessDelta: the processor is not held by a shared_ptr");
        // Holds the processor only while a batch is stored; the last release may happen right here.
        auto storeBatch = [self](IncomingDataThread::Batch& batch) {
            // The processor cannot go away while its batch is stored. A failed lock returns false,
            // which ends the thread.
            auto processor = self.lock();
            if (!processor) return false;
            processor->StoreBatch(batch);
            return true;
        };
        // With no keyframe stored yet the new thread just waits, and StoreKeyframe releases it
        // later.
        incoming_ = std::make_unique<IncomingDataThread>(storeBatch, std::move(pending), hasKeyframe_.load());
    }
    incoming_->Queue(std::move(event));
}

void OmbrixDataProcessor2::StoreBatch(std::deque<DataEvent>& batch) {
    // The guard clears the mark on every way out. While it is set, ProcessDelta called on this
    // thread for this processor stores directly instead of queueing.
    struct Storing {
        explicit Storing(const void* processor) { storingFor = processor; }
        ~Storing() { storingFor = nullptr; }
    } storing(this);
    for (const auto& delta : batch) {
        // StoreDelta deals with a failing AddFrame itself; this catches what else may fail, so one
        // bad delta does not lose those after it.
        try {
            StoreDelta(delta);
        } catch (const std::exception& e) {
            Log::Warning("[{0}] StoreDelta() {1}: {2}", *this, delta.channel, e.what());
        }
    }
    try {
        // Raised once for the batch, not per delta, and still with the storing mark set.
        OnDelta.Invoke();
    } catch (const std::exception& e) {
        Log::Error("[{0}] OnDelta {1}", *this, e.what());
    }
}

// Caller holds threadLock_, so ProcessDelta cannot start a thread or queue to one while it is
// being stopped.
void OmbrixDataProcessor2::StopIncomingDataThread() {
    // Joined here, or detached when this runs on the thread itself (it then ends on its own).
    incoming_.reset();
}

// ---- seeking -------------------------------------------------------------------------------------

bool OmbrixDataProcessor2::Seek(DateTime utc, std::shared_ptr<OmbrixData2>& data) {
    // Reset clears the windows but not LastResult, so the last snapshot, if there was one, is
    // still handed out.
    if (windows_.empty()) {
        data = LastResult;
        return data != nullptr;
    }
    const bool moved = SeekWindows(utc);
    // A new snapshot is built just when a window moved or there is none. Changes in the look-ahead
    // need no new one, because the snapshot holds the same deques. If Factory throws, the earlier
    // result stays.
    if (moved || !LastResult) {
        try {
            LastResult = OmbrixData2::Factory(windows_, lookAhead_->telemetry, lookAhead_->positions);
        } catch (const std::exception& e) {
            Log::Error("Error Seeking to {0}, error={1}", utc, e.what());
        }
    }
    data = LastResult;
    return data != nullptr;
}

bool OmbrixDataProcessor2::SeekWindows(DateTime utc) {
    // Small forward steps are not a jump; the first seek, a step back or a gap above JumpBeyond
    // is.
    const bool jump = lastSeek_ == DateTime::MinValue() || utc < lastSeek_ || utc - lastSeek_ > JumpBeyond;
    lastSeek_ = utc;
    bool moved = false;
    const bool lookAhead =
        std::ranges::any_of(windowKinds_, [](WindowKind kind) { return kind != WindowKind::Other; });
    // Small steps, or a session with neither car data nor positions, stay on the calling thread.
    if (!jump || !lookAhead) {
        for (std::size_t i = 0; i < windows_.size(); ++i)
            SeekWindow(i, utc, moved);
        return moved;
    }
    // The look-ahead's windows and queues are touched by the side thread alone until Finish.
    bool lookAheadMoved = false;
    // The calling thread seeks the other windows meanwhile. The two sides touch different windows
    // and different elements of the per-window lists, and each has its own moved flag, so these
    // need no lock.
    jumpSide_.Start([this, utc, &lookAheadMoved] {
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            if (windowKinds_[i] == WindowKind::Other) continue;
            try {
                SeekWindow(i, utc, lookAheadMoved);
            } catch (...) {
                // SeekWindow logs what fails; only its log line could throw here.
            }
        }
    });
    try {
        for (std::size_t i = 0; i < windows_.size(); ++i)
            if (windowKinds_[i] == WindowKind::Other) SeekWindow(i, utc, moved);
    } catch (...) {
        // The side task refers to lookAheadMoved on this stack, so it must end before the
        // exception leaves.
        jumpSide_.Finish();
        throw;
    }
    jumpSide_.Finish();
    return moved || lookAheadMoved;
}

void OmbrixDataProcessor2::SeekWindow(std::size_t index, DateTime utc, bool& moved) {
    FeedHandler::IWindow<>& window = *windows_[index];
    try {
        switch (windowKinds_[index]) {
        case WindowKind::CarData: {
            auto& carData = static_cast<FeedHandler::IWindow<CarData>&>(window);
            // The last index serves as a hint for the search, and frames are loaded just when the
            // index changed.
            if (MoveQueueIndex(index, carData.FindIndex(utc, queueIndexes_[index])))
                lookAhead_->ProcessBatchData(carData.Handler(), *queueIndexes_[index], *lookAhead_->telemetry,
                                             lookAhead_->telemetryQueueInfo);
            break;
        }
        case WindowKind::Positions: {
            // The queue starts one frame early: if the search finds frame 5, index 4 is kept, and
            // the next search gets 4 + 1 = 5 as its hint. Finding frame 0 gives -1.
            auto& position = static_cast<FeedHandler::IWindow<PositionSeries>&>(window);
            // The frame before the one at utc.
            const std::optional<int32_t> hint =
                queueIndexes_[index] ? std::optional(*queueIndexes_[index] + 1) : std::nullopt;
            if (MoveQueueIndex(index, position.FindIndex(utc, hint) - 1))
                lookAhead_->ProcessBatchData(position.Handler(), *queueIndexes_[index], *lookAhead_->positions,
                                             lookAhead_->positionQueueInfo);
            break;
        }
        case WindowKind::Other:
            if (window.Seek(utc)) moved = true;
            break;
        }
    } catch (const FeedHandler::FrameApplyError& e) {
        // The window stands past the failing entry; the next tick does not apply it again.
        moved = true;
        // Seeks that meet the same bad entry again, for example after a step back, do not repeat
        // the log line.
        if (failedEntries_[index] == e.Entry) return;
        failedEntries_[index] = e.Entry;
        Log::Error("Error Seeking to {0}, error={1}", utc, e.what());
    } catch (const std::exception& e) {
        Log::Error("Error Seeking to {0}, error={1}", utc, e.what());
    }
}

bool OmbrixDataProcessor2::MoveQueueIndex(std::size_t window, int32_t target) {
    // With 10 frames a target of 12 becomes 9; with none the range shrinks to -1. The first call
    // returns true even for -1, since an empty optional equals no number. The index is kept before
    // the frames are loaded, so a load that fails is not repeated until the target changes.
    const int32_t frames = windows_[window]->Handler().Frames();
    target = std::clamp(target, -1, frames - 1);
    if (queueIndexes_[window] == target) return false;
    queueIndexes_[window] = target;
    return true;
}

template <class T, class Item>
void OmbrixDataProcessor2::LookAhead::ProcessBatchData(FeedHandler::IFeedHandler<T>& handler, int32_t index,
                                                       std::deque<std::shared_ptr<Item>>& items,
                                                       std::deque<QueuedFrame>& records) {
    try {
        // The cheap path for a move of one frame. With frames 10, 11 and 12 queued and index 11,
        // the items of frame 10 are dropped, 11 becomes the front and frame 13 is added.
        if (!records.empty()) {
            DropFront(items, static_cast<std::size_t>(records.front().NumberOfElements));
            records.pop_front();
            if (!records.empty() && records.front().Index == index) {
                auto ahead = handler.GetTypedWindow();
                // Near the newest frame the seek clamps to a frame already queued: do not queue it twice.
                if (ahead->Seek(index + 2) && ahead->Index() > records.back().Index)
                    EnqueueFrame(*ahead, items, records);
                return;
            }
        }
        // Other moves rebuild the queue: the frame at index and up to two after it. An empty
        // frame, which has no record, can also lead here because the front record then does not
        // match.
        items.clear();
        records.clear();
        auto ahead = handler.GetTypedWindow();
        ahead->Seek(index);
        EnqueueFrame(*ahead, items, records);
        for (int step = 0; step < 2; ++step)
            if (ahead->Seek(ahead->Index() + 1)) EnqueueFrame(*ahead, items, records);
    } catch (const std::exception& e) {
        Log::Warning("[StreamFeeds.OmbrixDataProcessor2] ProcessBatchData() error={0}", e.what());
    }
}

// ---- narrow seeks --------------------------------------------------------------------------------

std::shared_ptr<FeedHandler::IFeedHandler<LapCount>> OmbrixDataProcessor2::SeekAllLaps() const {
    // Gives out the handler rather than a state, so the caller chooses which frames to visit.
    return GetFeedHandler<LapCount>();
}

std::shared_ptr<FeedHandler::IFeedHandler<SessionStatus>>
OmbrixDataProcessor2::SeekAllSessionStatusMessages() const {
    return GetFeedHandler<SessionStatus>();
}

std::shared_ptr<FeedHandler::IFeedHandler<SessionDataSeries>>
OmbrixDataProcessor2::SeekAllSessionDataSeries() const {
    return GetFeedHandler<SessionDataSeries>();
}

std::shared_ptr<FeedHandler::IFeedHandler<TrackStatus>> OmbrixDataProcessor2::SeekAllTrackStatus() const {
    return GetFeedHandler<TrackStatus>();
}

std::shared_ptr<SessionDataSeries> OmbrixDataProcessor2::SeekSessionDataSeries(DateTime utc) const {
    // Works on a window asked of the handler here, not through windows_. A failing seek reaches
    // the caller, unlike in SeekLap.
    auto handler = GetFeedHandler<SessionDataSeries>();
    if (!handler) return nullptr;
    auto window = handler->GetTypedWindow();
    window->SeekToNext(utc);
    return window->State();
}

std::shared_ptr<LapCount> OmbrixDataProcessor2::SeekLap(DateTime utc) const {
    // A missing handler and a failed seek both give null; just the failure leaves a log line.
    try {
        auto handler = GetFeedHandler<LapCount>();
        if (!handler) return nullptr;
        auto window = handler->GetTypedWindow();
        window->Seek(utc);
        return window->State();
    } catch (const std::exception& e) {
        Log::Warning("Error while fetching DriverQualifyingPage {0}", e.what());
        return nullptr;
    }
}

std::shared_ptr<FeedHandler::IWindow<DriverQualifyingPage>>
OmbrixDataProcessor2::SeekQualifyingWindow(DateTime utc) const {
    // Returns the window and not just its state, so the caller can go on seeking from there.
    try {
        auto handler = GetFeedHandler<DriverQualifyingPage>();
        if (!handler) return nullptr;
        auto window = handler->GetTypedWindow();
        window->Seek(utc);
        return window;
    } catch (const std::exception& e) {
        Log::Warning("Error while fetching DriverQualifyingPage {0}", e.what());
        return nullptr;
    }
}

std::shared_ptr<DriverQualifyingPage> OmbrixDataProcessor2::SeekQualifyingPage(DateTime utc) const {
    auto window = SeekQualifyingWindow(utc);
    return window ? window->State() : nullptr;
}

TimeSpan OmbrixDataProcessor2::GetStartTime() const {
    auto handler = GetFeedHandler<SessionStatus>();
    if (!handler) return TimeSpan::Zero();
    auto window = handler->GetTypedWindow();
    // If the first status is Inactive, the start is the offset of the entry after it: a second
    // entry at 0:12 gives 0:12. A topic that opens with another status counts as started at zero.
    window->Seek(0);
    if (SessionStatusExtensions::GetStatus(window->State().get()) != SessionStatusStatus::Inactive)
        return TimeSpan::Zero();
    window->Seek(1);
    return window->Timestamp();
}

// ---- reset ---------------------------------------------------------------------------------------

void OmbrixDataProcessor2::Reset() {
    {
        // Under one lock: no delta can start a thread between the flag and the join.
        std::lock_guard guard(threadLock_);
        hasKeyframe_ = false;
        StopIncomingDataThread();
    }
    lookAhead_->Clear();
    lastSeek_ = DateTime::MinValue();
    // Taken after the thread is stopped: a batch may be waiting for this lock in LookUp, and
    // joining it with the lock held would block both for good.
    std::lock_guard guard(feedsLock_);
    // The window lists are cleared together because they share their indexes.
    windows_.clear();
    windowKinds_.clear();
    failedEntries_.clear();
    queueIndexes_.clear();
    handlers_.clear();
    _subscribedFeeds.clear();
    // The epoch search starts over, so the next session reads its own clock topic from entry 0.
    _epoc = DateTime::MinValue();
    clockMissing_ = false;
    clockEntriesRead_ = 0;
}

} // namespace StreamFeeds
