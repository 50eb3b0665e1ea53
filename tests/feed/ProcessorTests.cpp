/*
 * Exercises the feed processor along its two input paths. Archive tests build the handlers, read
 * timestamped text into them, call InitEpoch and then compare the snapshots that Seek returns.
 * Live tests pass a keyframe and deltas to ProcessKeyframe and ProcessDelta; a background thread
 * stores the deltas, so their effects are polled for with Eventually before they are checked.
 * Tests without the fixture create their own processor, because they control its lifetime or have
 * to end its thread themselves.
 */
#include "FeedHandlerTestSupport.h"
#include "feed/processor/OmbrixData2.h"
#include "feed/processor/IncomingDataThread.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/processor/SessionInfoChangedMessage.h"
#include "framework/Framework.h"
#include "framework/messages/MessageQueue.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#if defined(__linux__)
#include <pthread.h>
#endif

namespace {

using engine::DateTime;
using engine::TimeSpan;
using FeedTest::Json;
using StreamFeeds::OmbrixData2;
using StreamFeeds::OmbrixDataProcessor2;

// The absolute time of archive offset 00:00:00. It equals the Utc of the clock frame in
// LoadArchive, so a line stamped 00:00:03 lies at At(3).
const DateTime Epoch = FeedTest::Utc("2023-07-09T14:00:00Z");

DateTime At(double seconds) {
    return Epoch + TimeSpan::FromSeconds(seconds);
}

// Waits for a condition the incoming-data thread brings about; the bound only ends a broken run, so it
// is generous for a loaded machine.
template <class F> bool Eventually(F condition) {
    // The condition is tested before the deadline, so one that already holds returns without
    // sleeping. It can run many times, so a condition with side effects has to keep what it
    // collected in earlier calls.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Ends each line with a newline, the last one too. An empty list gives an empty text, which is how
// LoadArchive leaves car data or positions without frames.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// A compressed line at a whole second; items carry their second in Utc so queues can be read back.
std::string CarLine(int second, int entries = 1) {
    // The second is written after a fixed "0", so it has to be a single digit. CarLine(2, 2) gives
    // one frame at offset 00:00:02 with two records, both timed 14:00:02; zero entries give a
    // frame whose array is empty.
    std::string json = R"({"Entries":[)";
    for (int i = 0; i < entries; ++i)
        json += std::string(i ? "," : "") + R"({"Utc":"2023-07-09T14:00:0)" + std::to_string(second) +
                R"(Z","Cars":{}})";
    return "00:00:0" + std::to_string(second) + FeedTest::Compressed(json + "]}");
}

// One frame with one position block. The offset and the block's Timestamp carry the same
// single-digit second, so a queued block shows which frame it came from.
std::string PositionLine(int second) {
    return "00:00:0" + std::to_string(second) +
           FeedTest::Compressed(R"({"Position":[{"Timestamp":"2023-07-09T14:00:0)" + std::to_string(second) +
                                R"(Z","Entries":{}}]})");
}

class ProcessorTest : public ::testing::Test {
protected:
    // The queue has to be in place before a keyframe or delta brings session info, because
    // SessionInfoMessages reads the published messages back from it.
    void SetUp() override { processor->MessageQueue = std::make_shared<Messaging::MessageQueue>(); }
    void TearDown() override { processor->Reset(); }

    // A race archive: clock and session at offset zero, car data and positions at 0..4 s.
    void LoadArchive(std::initializer_list<std::string> carLines = {},
                     std::initializer_list<std::string> positionLines = {}) {
        // The handlers have to exist before GetFeedHandler can be used on them, and InitEpoch
        // comes last because it takes the epoch from the clock frame read here.
        processor->BuildFeedHandlers("Race");
        processor->GetFeedHandler("ExtrapolatedClock")
            ->Read(R"(00:00:00{"Utc":"2023-07-09T14:00:00Z","Remaining":"01:00:00","Extrapolating":false})");
        processor->GetFeedHandler("SessionInfo")->Read(R"(00:00:00{"Type":"Race","Name":"Race"})");
        processor->GetFeedHandler("LapCount")
            ->Read(Lines({R"(00:00:00{"CurrentLap":1,"TotalLaps":50})", R"(00:00:03{"CurrentLap":2})"}));
        processor->GetFeedHandler("CarData.z")->Read(Lines(carLines));
        processor->GetFeedHandler("Position.z")->Read(Lines(positionLines));
        processor->InitEpoch();
    }

    std::vector<DateTime> CarTimes(const OmbrixData2& data) {
        std::vector<DateTime> times;
        for (const auto& entry : *data.CarDataEntries)
            times.push_back(entry->Utc);
        return times;
    }
    std::vector<DateTime> PositionTimes(const OmbrixData2& data) {
        std::vector<DateTime> times;
        for (const auto& block : *data.PositionBlocks)
            times.push_back(block->Timestamp);
        return times;
    }

    // Empties the queue: messages of other types are dropped, and a second call gives only what
    // arrived in between. Callers that poll have to gather the results themselves.
    std::vector<std::shared_ptr<StreamFeeds::SessionInfoChangedMessage>> SessionInfoMessages() {
        std::vector<std::shared_ptr<StreamFeeds::SessionInfoChangedMessage>> messages;
        while (auto message = processor->MessageQueue->GetNextMessage())
            if (auto info = std::dynamic_pointer_cast<StreamFeeds::SessionInfoChangedMessage>(message))
                messages.push_back(info);
        return messages;
    }

    // The test framework builds a new fixture object for each test, so InstanceOf is called again
    // for each one and no test goes on with the member of another.
    std::shared_ptr<OmbrixDataProcessor2> processor = OmbrixDataProcessor2::InstanceOf();
};

// No handlers were built and no seek came before, so there is no snapshot to fall back on: Seek
// answers false, the output pointer stays null and the end is unbounded.
TEST_F(ProcessorTest, SeekWithoutHandlersGivesTheLastSnapshotOrFalse) {
    std::shared_ptr<OmbrixData2> data;
    EXPECT_FALSE(processor->Seek(Epoch, data));
    EXPECT_FALSE(data);
    EXPECT_EQ(processor->End(), DateTime::MaxValue());
}

TEST_F(ProcessorTest, SnapshotHoldsTheWindowStatesOfTheSessionType) {
    LoadArchive();
    EXPECT_EQ(processor->Epoc(), Epoch);
    // The end is the time of the latest frame. Car data and positions are empty here, so that is
    // the second lap frame at 3 s.
    EXPECT_EQ(processor->End(), At(3));
    std::shared_ptr<OmbrixData2> data;
    ASSERT_TRUE(processor->Seek(At(1), data));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->LapCount->CurrentLap, 1);
    // A race fills only the race variant of the timing data, and TimingData() hands out that same
    // object. The qualifying variant stays null.
    EXPECT_TRUE(data->TimingDataRace);
    EXPECT_EQ(data->TimingData(), data->TimingDataRace);
    EXPECT_FALSE(data->TimingDataQualifying);
    // GetWindow returns a window without its state type, so the typed interface is reached by a
    // dynamic cast. A wrong type gives null, which the assertion below catches before the pointer
    // is used.
    auto* sessionWindow = dynamic_cast<FeedHandler::IWindow<StreamFeeds::SessionInfo>*>(
        processor->GetWindow("SessionInfo").get());
    ASSERT_TRUE(sessionWindow);
    EXPECT_EQ(data->SessionInfo, sessionWindow->State()); // the window's own state, not a copy

    // Seeking to the same time passes no frame, so the same snapshot object comes back. Moving to
    // 3 s passes the second lap frame, and a changed state has to arrive in a new object.
    std::shared_ptr<OmbrixData2> again;
    processor->Seek(At(1), again);
    EXPECT_EQ(again, data);
    processor->Seek(At(3), again);
    EXPECT_NE(again, data);
    EXPECT_EQ(again->LapCount->CurrentLap, 2);
}

TEST_F(ProcessorTest, MovingOnlyCarDataKeepsTheSnapshotAndAdvancesItsQueue) {
    LoadArchive({CarLine(0), CarLine(1), CarLine(2), CarLine(3), CarLine(4)});
    std::shared_ptr<OmbrixData2> first, next;
    processor->Seek(At(0), first);
    // The car data queue runs from the current frame to two frames ahead: 0, 1, 2 at 0 s and 1, 2,
    // 3 at 1 s. Since only car data moved, the snapshot object is kept, and whoever still holds
    // first sees the advanced queue as well.
    EXPECT_EQ(CarTimes(*first), (std::vector<DateTime>{At(0), At(1), At(2)}));
    processor->Seek(At(1), next);
    EXPECT_EQ(next, first);
    EXPECT_EQ(CarTimes(*next), (std::vector<DateTime>{At(1), At(2), At(3)}));
    // Near the newest frame the look-ahead clamps; nothing is queued twice.
    processor->Seek(At(3), next);
    // At 3 s the queue can reach no further than frame 4, which is then already queued when the
    // seek to 4 s makes it current. Queuing it again would show up here as two entries for 4 s.
    processor->Seek(At(4), next);
    EXPECT_EQ(CarTimes(*next), (std::vector<DateTime>{At(4)}));
}

TEST_F(ProcessorTest, PositionQueueHoldsThePreviousCurrentAndNextFrame) {
    LoadArchive({}, {PositionLine(0), PositionLine(1), PositionLine(2), PositionLine(3), PositionLine(4)});
    std::shared_ptr<OmbrixData2> data;
    // The steps share one processor, so their order matters: 2, 3, 4 tick forward, with no next
    // frame left at 4 s, and the last step goes back to 1 s, where frames dropped earlier have to
    // be queued again.
    struct Step {
        double seconds;
        std::vector<DateTime> queued;
    } steps[] = {
        {2, {At(1), At(2), At(3)}},
        {3, {At(2), At(3), At(4)}},
        {4, {At(3), At(4)}},
        {1, {At(0), At(1), At(2)}},
    };
    for (const auto& step : steps) {
        processor->Seek(At(step.seconds), data);
        EXPECT_EQ(PositionTimes(*data), step.queued) << step.seconds;
    }
}

// A jump (back, or more than a second on) moves the look-ahead on a side thread: every snapshot
// equals that of a processor that ticked there from the start.
TEST_F(ProcessorTest, JumpsGiveTheSnapshotsOfTicksThere) {
    // Both processors get the same archive, so a difference can come only from how they were
    // moved. Second 2 holds two car records, which shows whether the look-ahead counts frames or
    // records.
    const auto load = [](OmbrixDataProcessor2& target) {
        target.BuildFeedHandlers("Race");
        target.GetFeedHandler("ExtrapolatedClock")
            ->Read(R"(00:00:00{"Utc":"2023-07-09T14:00:00Z","Remaining":"01:00:00","Extrapolating":false})");
        target.GetFeedHandler("LapCount")
            ->Read(Lines({R"(00:00:00{"CurrentLap":1,"TotalLaps":50})", R"(00:00:03{"CurrentLap":2})"}));
        target.GetFeedHandler("CarData.z")
            ->Read(Lines({CarLine(0), CarLine(1), CarLine(2, 2), CarLine(3), CarLine(4)}));
        target.GetFeedHandler("Position.z")
            ->Read(Lines({PositionLine(0), PositionLine(1), PositionLine(2), PositionLine(3), PositionLine(4)}));
        target.InitEpoch();
    };
    load(*processor);
    // After the first seek, each move is a jump: 4 to 0 goes back, 0 to 3.5 skips more than a
    // second, 3.5 to 1 goes back again, and so on. One processor takes them all, so anything left
    // over from an earlier jump would spoil a later comparison.
    for (const double seconds : {4.0, 0.0, 3.5, 1.0, 4.0, 2.0, 0.5}) {
        std::shared_ptr<OmbrixData2> jumped;
        ASSERT_TRUE(processor->Seek(At(seconds), jumped));
        auto ticking = OmbrixDataProcessor2::InstanceOf();
        load(*ticking);
        std::shared_ptr<OmbrixData2> ticked;
        // Steps of half a second stay below the jump limit. Halves are exact in binary, so t meets
        // the target exactly: 3.5 is reached in eight seeks, from 0 to 3.5.
        for (double t = 0; t <= seconds; t += 0.5)
            ticking->Seek(At(t), ticked);
        EXPECT_EQ(CarTimes(*jumped), CarTimes(*ticked)) << seconds;
        EXPECT_EQ(PositionTimes(*jumped), PositionTimes(*ticked)) << seconds;
        EXPECT_EQ(jumped->LapCount->CurrentLap, ticked->LapCount->CurrentLap) << seconds;
        ticking->Reset();
    }
}

TEST_F(ProcessorTest, CarDataFrameWithoutEntriesAddsNoRecordAndTheQueueIsRebuilt) {
    LoadArchive({CarLine(0), CarLine(1, 0), CarLine(2, 2), CarLine(3)});
    std::shared_ptr<OmbrixData2> data;
    processor->Seek(At(0), data);
    // The look-ahead counts frames, not records. At 0 s it covers frames 0, 1 and 2, which hold
    // one, zero and two records. At 1 s the current frame adds nothing, frame 2 adds two and frame
    // 3 one.
    EXPECT_EQ(CarTimes(*data), (std::vector<DateTime>{At(0), At(2), At(2)}));
    processor->Seek(At(1), data);
    EXPECT_EQ(CarTimes(*data), (std::vector<DateTime>{At(2), At(2), At(3)}));
}

TEST_F(ProcessorTest, DeltasWaitForTheKeyframeAndReachTheMainThreadThroughTheQueue) {
    processor->BuildFeedHandlers("Race");
    std::atomic<int> batches = 0;
    int keyframes = 0;
    std::string threadName;
    processor->OnDelta.AddListener([&] {
#if defined(__linux__)
        // pthread_getname_np needs room for at least 16 bytes, the terminating zero included.
        char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        if (batches == 0) threadName = name;
#endif
        // Counted after the name is written: the test reads threadName only once it has seen
        // batches above zero, and this atomic increment makes the write visible to it. Later
        // batches leave the name alone.
        ++batches;
    });
    processor->OnKeyframe.AddListener([&] { ++keyframes; });
    processor->ProcessDelta(Json(R"({"CurrentLap":2})"), "LapCount", At(2));
    // A topic without a handler must neither fail nor keep the lap delta before it from being
    // stored.
    processor->ProcessDelta(Json(R"({"X":1})"), "NotATopic", At(2));
    auto laps = processor->GetFeedHandler("LapCount");
    EXPECT_EQ(laps->Frames(), 0); // and the delta is stored after the keyframe, below

    processor->ProcessKeyframe(
        Json(R"({"ExtrapolatedClock":{"Utc":"2023-07-09T14:00:00Z","Remaining":"01:00:00"},
        "SessionInfo":{"Type":"Race","Name":"Race"},"LapCount":{"CurrentLap":1,"TotalLaps":50}})"));
    EXPECT_EQ(keyframes, 1);
    EXPECT_EQ(processor->Epoc(), Epoch);
    // Two frames are the keyframe at index 0 and the early delta at index 1, which keeps the time
    // it was handed in with, At(2), although it was stored later.
    ASSERT_TRUE(Eventually([&] { return laps->Frames() == 2 && batches > 0; }));
    EXPECT_EQ(laps->GetUtcAt(1), At(2));
#if defined(__linux__)
    EXPECT_EQ(threadName, "IncomingDataThr"); // the platform keeps 15 characters of the name
#endif

    processor->ProcessDelta(Json(R"({"Name":"Sprint"})"), "SessionInfo", At(3));
    // The message is queued after the frame is stored: wait for the message itself.
    std::vector<std::shared_ptr<StreamFeeds::SessionInfoChangedMessage>> messages;
    // Each poll takes messages off the queue, so they are collected outside the lambda. The
    // keyframe's message and the delta's may come out in different polls.
    ASSERT_TRUE(Eventually([&] {
        for (auto& message : SessionInfoMessages())
            messages.push_back(std::move(message));
        return messages.size() >= 2;
    }));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(processor->GetFeedHandler("SessionInfo")->Frames(), 2);
    EXPECT_EQ(messages[0]->SessionInfo->Type, "Race");
    EXPECT_EQ(messages[1]->SessionInfo->Name, "Sprint");
    EXPECT_EQ(messages[1]->SessionInfo->Type, ""); // only what the delta holds
}

TEST_F(ProcessorTest, RejectedLiveDeltaIsLoggedWithItsTopicAndLaterDeltasAreStored) {
    FeedTest::LogCapture log;
    processor->BuildFeedHandlers("Race");
    processor->ProcessKeyframe(Json(R"({"ExtrapolatedClock":{"Utc":"2023-07-09T14:00:00Z"},
        "LapCount":{"CurrentLap":1,"TotalLaps":50}})"));
    // An array where the state holds a number makes the patch fail, so this delta adds no frame.
    // The count of 2 below is the keyframe plus the delta at 2 s.
    processor->ProcessDelta(Json(R"({"CurrentLap":[2]})"), "LapCount", At(1));
    processor->ProcessDelta(Json(R"({"CurrentLap":3})"), "LapCount", At(2));
    auto laps = processor->GetFeedHandler("LapCount");
    ASSERT_TRUE(Eventually([&] { return laps->Frames() == 2; }));
    EXPECT_TRUE(log.Contains("LapCount: Unexpected array in patch"));
}

TEST_F(ProcessorTest, KeyframeWithoutClockTakesTheEpochFromTheFirstTimedFrame) {
    FeedTest::LogCapture log;
    processor->BuildFeedHandlers("Race");
    processor->ProcessKeyframe(Json(R"({"LapCount":{"CurrentLap":1,"TotalLaps":50}})"));
    // A keyframe without a clock carries no time, so the epoch stays unset until the first delta.
    // That delta, at 5 s, then sits at offset zero and the one at 7 s two seconds later.
    EXPECT_EQ(processor->Epoc(), DateTime::MinValue());
    processor->ProcessDelta(Json(R"({"CurrentLap":2})"), "LapCount", At(5));
    processor->ProcessDelta(Json(R"({"CurrentLap":3})"), "LapCount", At(7));
    auto laps = processor->GetFeedHandler("LapCount");
    ASSERT_TRUE(Eventually([&] { return laps->Frames() == 3; }));
    EXPECT_EQ(processor->Epoc(), At(5));
    EXPECT_EQ(laps->GetUtcAt(2), At(7));
    // The epoch reaches the other handlers too, even one that has not received a frame.
    EXPECT_EQ(processor->GetFeedHandler("Heartbeat")->Epoc(), At(5));
    EXPECT_TRUE(log.Contains("no clock time"));
}

TEST_F(ProcessorTest, SessionInfoOfAKeyframeIsPublishedWithoutAHandler) {
    processor->ProcessKeyframe(Json(R"({"SessionInfo":{"Type":"Qualifying"}})"));
    // The queue is read without waiting, so the message has to be published within the
    // ProcessKeyframe call itself.
    auto messages = SessionInfoMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->SessionInfo->Type, "Qualifying");
}

TEST_F(ProcessorTest, ResetEndsAThreadThatWaitsForItsKeyframe) {
    processor->BuildFeedHandlers("Race");
    processor->ProcessDelta(Json(R"({"CurrentLap":2})"), "LapCount", At(2));
    processor->Reset(); // joins the waiting thread
    EXPECT_TRUE(processor->Handlers().empty());

    // The first delta after the reset starts a new thread, which stores once a keyframe is there.
    processor->BuildFeedHandlers("Race");
    processor->ProcessDelta(Json(R"({"CurrentLap":2})"), "LapCount", At(2));
    processor->ProcessKeyframe(Json(R"({"ExtrapolatedClock":{"Utc":"2023-07-09T14:00:00Z"},
        "LapCount":{"CurrentLap":1,"TotalLaps":50}})"));
    auto laps = processor->GetFeedHandler("LapCount");
    EXPECT_TRUE(Eventually([&] { return laps->Frames() == 2; }));
}

TEST_F(ProcessorTest, StartTimeIsTheSecondStatusFrameAfterAnInactiveFirst) {
    struct Case {
        std::string lines;
        TimeSpan start;
    } cases[] = {
        {Lines({R"(00:00:00{"Status":"Inactive"})", R"(00:00:05{"Status":"Started"})"}),
         TimeSpan::FromSeconds(5)},
        {Lines({R"(00:00:00{"Status":"Started"})", R"(00:00:05{"Status":"Finished"})"}), TimeSpan::Zero()},
        {Lines({R"(00:00:02{"Status":"Inactive"})"}), TimeSpan::FromSeconds(2)},
    };
    // Without handlers the start time is zero. In the cases below, Inactive followed by a frame at
    // 5 s gives 5 s, a first frame other than Inactive gives its own offset of zero, and a lone
    // Inactive frame gives its own offset of 2 s.
    EXPECT_EQ(processor->GetStartTime(), TimeSpan::Zero());
    for (const auto& c : cases) {
        // Clears the frames of the previous case, which would otherwise come before the new ones
        // and decide the start time.
        processor->Reset();
        processor->BuildFeedHandlers("Practice");
        processor->GetFeedHandler("SessionStatus")->Read(c.lines);
        EXPECT_EQ(processor->GetStartTime(), c.start) << c.lines;
    }
}

TEST_F(ProcessorTest, NarrowSeeksUseWindowsOfTheirOwn) {
    LoadArchive();
    std::shared_ptr<OmbrixData2> data;
    processor->Seek(At(1), data);
    // SeekLap moves to 3 s and finds lap 2, while the snapshot taken at 1 s has to stay on lap 1.
    // With a shared window the narrow seek would change what the snapshot's holder sees.
    auto lap = processor->SeekLap(At(3));
    ASSERT_TRUE(lap);
    EXPECT_EQ(lap->CurrentLap, 2);
    EXPECT_EQ(data->LapCount->CurrentLap, 1);
    // A race has no qualifying page, so the result is null.
    EXPECT_FALSE(processor->SeekQualifyingPage(At(3)));
    int laps = 0;
    for (const auto& frame : *processor->SeekAllLaps())
        laps += frame.Data->CurrentLap;
    // Lap 1 plus lap 2: the sum shows that both frames were visited with their own states.
    EXPECT_EQ(laps, 3);
}

} // namespace

namespace {

using engine::DateTime;
using FeedTest::Json;
using StreamFeeds::OmbrixDataProcessor2;

// Unnamed namespaces in one source file are the same namespace. Eventually can therefore be used
// below, and this constant needs a name other than Epoch.
const DateTime Start = FeedTest::Utc("2023-07-09T14:00:00Z");
const char* RaceKeyframe = R"({"ExtrapolatedClock":{"Utc":"2023-07-09T14:00:00Z"},
    "LapCount":{"CurrentLap":1,"TotalLaps":50}})";

// Gives a processor that already has its keyframe, so deltas are stored without waiting and
// LapCount starts with one frame. The caller's pointer is the only reference the test holds.
std::shared_ptr<OmbrixDataProcessor2> RaceProcessor() {
    auto processor = OmbrixDataProcessor2::InstanceOf();
    processor->MessageQueue = std::make_shared<Messaging::MessageQueue>();
    processor->BuildFeedHandlers("Race");
    processor->ProcessKeyframe(Json(RaceKeyframe));
    return processor;
}

TEST(IncomingDataThread, ProcessorReleasedByItsOwnDeltaListenerIsNeverTouchedAgain) {
    auto processor = RaceProcessor();
    std::atomic<bool> released = false;
    // Watches the processor without keeping it alive. After the delta is sent, the test no longer
    // touches processor itself, because the listener resets that pointer on the other thread.
    std::weak_ptr<OmbrixDataProcessor2> watch = processor;
    // The listener drops the last reference while the thread is inside the batch.
    processor->OnDelta.AddListener([&] {
        processor.reset();
        released = true;
    });
    processor->ProcessDelta(Json(R"({"CurrentLap":2})"), "LapCount",
                            Start + engine::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(Eventually([&] { return released.load(); }));
    EXPECT_TRUE(Eventually([&] { return watch.expired(); }));
    // The detached thread goes through its next wait and ends without the processor.
    EXPECT_TRUE(Eventually([&] { return StreamFeeds::IncomingDataThread::Alive() == 0; }));
}

TEST(IncomingDataThread, ThreadEndedByAFailureIsStartedAgainByTheNextDelta) {
    FeedTest::LogCapture log;
    auto processor = RaceProcessor();
    std::atomic<int> batches = 0;
    processor->OnDelta.AddListener([&] {
        // The first call throws but is still counted, so the second call sees 1 and returns
        // normally, which makes batches 2.
        if (batches++ == 0) throw 42; // not a std::exception: it ends the thread
    });
    auto laps = processor->GetFeedHandler("LapCount");
    processor->ProcessDelta(Json(R"({"CurrentLap":2})"), "LapCount",
                            Start + engine::TimeSpan::FromSeconds(1));
    // The next delta is sent only once the end of the thread is logged; an earlier one could still
    // go to the thread that is ending.
    ASSERT_TRUE(Eventually([&] { return log.Contains("IncomingDataThread] ended by an unknown failure"); }));
    processor->ProcessDelta(Json(R"({"CurrentLap":3})"), "LapCount",
                            Start + engine::TimeSpan::FromSeconds(2));
    // Three frames are the keyframe and both deltas: the first delta was stored although its
    // listener threw.
    EXPECT_TRUE(Eventually([&] { return laps->Frames() == 3 && batches == 2; }));
    EXPECT_TRUE(log.Contains("IncomingDataThread had ended; starting a new one"));
    // There is no fixture to do this. Reset joins the thread before batches, which the listener
    // refers to, goes out of scope.
    processor->Reset();
}

TEST(IncomingDataThread, ResetsRacingDeltasFromAnotherThreadNeverHang) {
    auto processor = OmbrixDataProcessor2::InstanceOf();
    // The race runs in a task of its own so that the test thread can give up waiting. The deltas
    // arrive both while handlers exist and after Reset has removed them.
    auto done = std::async(std::launch::async, [processor] {
        std::atomic<bool> stop = false;
        std::thread deltas([&] {
            while (!stop)
                processor->ProcessDelta(Json(R"({"CurrentLap":2})"), "LapCount", Start);
        });
        for (int i = 0; i < 300; ++i) {
            processor->BuildFeedHandlers("Race");
            processor->Reset();
        }
        // The flag has to be set before the join, or the loop would never end. The Reset after the
        // join clears what deltas sent since the last round may have left behind.
        stop = true;
        deltas.join();
        processor->Reset();
    });
    if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "Reset hung";
        // Returning would not help: the future's destructor waits for its async task, and the test
        // would hang there. _Exit ends the process without running destructors.
        std::_Exit(1); // the hung thread cannot be ended
    }
}

TEST(Epoch, UnreadableFirstClockFrameIsLoggedOnceAndTheNextFrameGivesTheEpoch) {
    FeedTest::LogCapture log;
    auto processor = OmbrixDataProcessor2::InstanceOf();
    processor->MessageQueue = std::make_shared<Messaging::MessageQueue>();
    processor->BuildFeedHandlers("Race");
    EXPECT_NO_THROW(processor->ProcessKeyframe(Json(R"({"ExtrapolatedClock":{"Utc":"2023-07-09T14:00:00Z",
        "Remaining":"banana"},"LapCount":{"CurrentLap":1,"TotalLaps":50}})")));
    // The unreadable Remaining spoils the whole clock frame, so the epoch stays unset although its
    // Utc is readable. Calling End() meanwhile must not log the same failure again.
    EXPECT_EQ(processor->Epoc(), DateTime::MinValue());
    EXPECT_NO_THROW(processor->End());
    EXPECT_EQ(log.Count(engine::LogType::Error, "InitEpoch() ExtrapolatedClock entry 0: "), 1);

    // Live deltas are stored: the keyframe counts as stored.
    processor->ProcessDelta(Json(R"({"Utc":"2023-07-09T14:00:05Z","Remaining":"00:59:55"})"),
                            "ExtrapolatedClock", Start + engine::TimeSpan::FromSeconds(5));
    auto clock = processor->GetFeedHandler("ExtrapolatedClock");
    ASSERT_TRUE(Eventually([&] { return clock->Frames() == 2; }));
    // The epoch comes out as Start, five seconds before the delta's own time, whereas a keyframe
    // without any clock makes the first delta's time the epoch.
    EXPECT_EQ(processor->Epoc(), Start);
    EXPECT_EQ(log.Count(engine::LogType::Error, "InitEpoch() ExtrapolatedClock entry 0: "), 1);
    processor->Reset();
}

TEST(Seek, FailingWindowIsLoggedOnceAndTheOtherWindowsMoveOn) {
    FeedTest::LogCapture log;
    auto processor = OmbrixDataProcessor2::InstanceOf();
    processor->BuildFeedHandlers("Race");
    processor->GetFeedHandler("ExtrapolatedClock")->Read(R"(00:00:00{"Utc":"2023-07-09T14:00:00Z"})");
    // The first window of the seek, with a frame its typed state cannot take.
    processor->GetFeedHandler("Heartbeat")
        ->Read("00:00:00{\"Utc\":\"2023-07-09T14:00:00Z\"}\n00:00:01{\"Utc\":\"banana\"}\n");
    processor->GetFeedHandler("LapCount")->Read("00:00:00{\"CurrentLap\":1}\n00:00:03{\"CurrentLap\":2}\n");
    processor->InitEpoch();
    std::shared_ptr<StreamFeeds::OmbrixData2> data;
    // All three seeks lie past the bad Heartbeat entry at 1 s. Each still succeeds, the failure is
    // logged only once, and the lap window reaches its second frame at 3 s.
    for (int second : {2, 3, 4}) {
        ASSERT_TRUE(processor->Seek(Start + engine::TimeSpan::FromSeconds(second), data));
    }
    EXPECT_EQ(data->LapCount->CurrentLap, 2);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Heartbeat entry 1: "), 1);
}

} // namespace
