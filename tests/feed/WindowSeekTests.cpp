/*
 * Checks how a window moves over a store of timed entries and builds its state from them. Moving
 * forward applies the entries in between, while moving backward, or past a later keyframe, starts
 * from a keyframe, which clears the members it does not name. Seek answers whether the window
 * moved, and a seek by time first becomes an index, with -1 standing for the place before the
 * first entry. The last test shows that a failing entry raises its error only after the rest of
 * the seek is done.
 */
#include "FeedHandlerTestSupport.h"
#include "feed/handler/FeedHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using FeedTest::Json;
using Store = FeedHandler::FeedHandler<FeedTest::Sample>;

const DateTime T0 = FeedTest::Utc("2023-07-09T14:00:00Z");

// Entries 0 (keyframe) to 3, one member each, one second apart.
std::shared_ptr<Store> FourEntries() {
    // Each entry sets a member of its own, so a test can tell from the state which entries have
    // been applied.
    auto store = std::make_shared<Store>("TimingData");
    store->AddFrame(Json(R"({"A":0})"), T0);
    store->AddFrame(Json(R"({"B":1})"), T0 + TimeSpan::FromSeconds(1));
    store->AddFrame(Json(R"({"C":2})"), T0 + TimeSpan::FromSeconds(2));
    store->AddFrame(Json(R"({"D":3})"), T0 + TimeSpan::FromSeconds(3));
    return store;
}

// The index is -1 with nothing stored, yet the first seek counts as a move because it swaps in a
// new state object. The second finds the window already there and answers false.
TEST(WindowSeek, EmptyStoreResetsOnceAndThenStays) {
    auto window = std::make_shared<Store>("TimingData")->GetTypedWindow();
    auto first = window->State();
    EXPECT_TRUE(window->Seek(0));
    EXPECT_EQ(window->Index(), -1);
    EXPECT_NE(window->State(), first);
    EXPECT_FALSE(window->Seek(0));
    EXPECT_EQ(window->Utc(), DateTime::MinValue());
}

// Index 99 is cut to 3, the last of the four entries, so a following Seek(3) is no move.
TEST(WindowSeek, IndexBeyondTheEndStandsAtTheLastEntry) {
    auto window = FourEntries()->GetTypedWindow();
    EXPECT_TRUE(window->Seek(99));
    EXPECT_EQ(window->Index(), 3);
    // Timestamp counts from the first frame's time, here T0, while Utc gives the absolute time.
    EXPECT_EQ(window->Timestamp(), TimeSpan::FromSeconds(3));
    EXPECT_EQ(window->Utc(), T0 + TimeSpan::FromSeconds(3));
    EXPECT_FALSE(window->Seek(3));
}

TEST(WindowSeek, BackwardSeekReplaysFromTheKeyframeInKeyframeMode) {
    auto window = FourEntries()->GetTypedWindow();
    // The pointer is held across both seeks to show that a replay rewrites the same state object,
    // so whoever holds it sees the new values.
    auto state = window->State();
    window->Seek(3);
    EXPECT_EQ(state->D, 3);
    EXPECT_TRUE(window->Seek(1));
    // Entry 0 in keyframe mode cleared what it does not name, then entry 1 applied.
    EXPECT_EQ(window->State(), state);
    EXPECT_EQ(state->A, 0);
    EXPECT_EQ(state->B, 1);
    EXPECT_FALSE(state->C);
    EXPECT_FALSE(state->D);
}

// A is changed by hand after entry 0 has run. A replay from the keyframe would set it back to 0,
// so 99 surviving proves that only entries 2 and 3 were applied.
TEST(WindowSeek, ForwardSeekInsideTheSpanAppliesOnlyNewEntries) {
    auto window = FourEntries()->GetTypedWindow();
    window->Seek(1);
    window->State()->A = 99; // entry 0 must not run again
    EXPECT_TRUE(window->Seek(3));
    EXPECT_EQ(window->State()->A, 99);
    EXPECT_EQ(window->State()->D, 3);
}

TEST(WindowSeek, ForwardSeekPastALaterKeyframeStartsThere) {
    auto store = std::make_shared<Store>("TimingData");
    // With an interval of 100, entries 1 to 100 are deltas on entry 0 and entry 101 becomes the
    // next keyframe. The assertion below guards this, since the seek from 10 to 120 must cross a
    // keyframe for the test to mean anything.
    store->SetMaxKeyframeInterval(100);
    store->AddFrame(Json(R"({"A":0})"), T0);
    for (int i = 1; i <= 150; ++i)
        store->AddFrame(Json("{\"B\":" + std::to_string(i) + "}"), T0 + TimeSpan::FromSeconds(i));
    ASSERT_EQ(store->Store().GetEntry(101).KeyframeIndex, 101);
    auto window = store->GetTypedWindow();
    window->Seek(10);
    // No entry names this member, so deltas would leave it alone and only a keyframe can empty it.
    window->State()->Name = "kept only by deltas";
    EXPECT_TRUE(window->Seek(120));
    EXPECT_EQ(window->State()->Name, ""); // cleared by entry 101 in keyframe mode
    EXPECT_EQ(window->State()->A, 0);     // carried by the full state of entry 101
    EXPECT_EQ(window->State()->B, 120);
}

// Entries stand at 0, 1, 1 and 2 seconds. For equal times the later entry wins, so 1 second gives
// index 2; a time before the first gives -1 and one past the end gives 3. The hint must not change
// the answer, even when it is wrong (1 or 3) or out of range (7 or -1).
TEST(WindowSeek, FindIndexAnswersTheLastEntryAtOrBeforeTheTime) {
    auto store = std::make_shared<Store>("TimingData");
    for (double seconds : {0.0, 1.0, 1.0, 2.0})
        store->AddFrame(Json(R"({"A":1})"), T0 + TimeSpan::FromSeconds(seconds));
    auto window = store->GetTypedWindow();
    struct Case {
        double seconds;
        std::optional<int32_t> hint;
        int32_t index;
    } cases[] = {
        {1, {}, 2},  {1.5, {}, 2}, {0.5, {}, 0}, {-1, {}, -1}, {5, {}, 3},
        {1.5, 2, 2}, {1.5, 1, 2},  {0.5, 3, 0},  {5, 7, 3},    {0.5, -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(window->FindIndex(T0 + TimeSpan::FromSeconds(c.seconds), c.hint), c.index)
            << c.seconds << " hint " << c.hint.value_or(-9);
}

// AddKeyframe is given no time, so the store has no epoch to measure from. Even the greatest time
// finds -1, and Utc stays at MinValue after a seek by index.
TEST(WindowSeek, StoreWithoutEpochFindsNothing) {
    auto store = std::make_shared<Store>("TimingData");
    store->AddKeyframe(Json(R"({"A":1})"));
    auto window = store->GetTypedWindow();
    EXPECT_EQ(window->FindIndex(DateTime::MaxValue()), -1);
    window->Seek(0);
    EXPECT_EQ(window->Utc(), DateTime::MinValue());
}

TEST(WindowSeek, SeekByTimeNextAndPrevious) {
    auto window = FourEntries()->GetTypedWindow();
    EXPECT_TRUE(window->Seek(T0 + TimeSpan::FromSeconds(1.5)));
    EXPECT_EQ(window->Index(), 1);
    // Next means strictly after the given time and previous strictly before it: from 1.5 seconds
    // the next entry is 2, and from exactly 2 seconds the previous one is 1, not 2.
    EXPECT_TRUE(window->SeekToNext(T0 + TimeSpan::FromSeconds(1.5)));
    EXPECT_EQ(window->Index(), 2);
    EXPECT_TRUE(window->SeekToPrevious(T0 + TimeSpan::FromSeconds(2)));
    EXPECT_EQ(window->Index(), 1);
    // Nothing lies before T0, so the window moves to -1 and its state is emptied.
    EXPECT_TRUE(window->SeekToPrevious(T0));
    EXPECT_EQ(window->Index(), -1);
    EXPECT_FALSE(window->State()->A);
}

// The first seek applies four entries but counts one update; a seek to the same place counts none,
// and the replay backward adds just one.
TEST(WindowSeek, UpdatedRunsOncePerMovingSeek) {
    auto store = std::make_shared<FeedHandler::FeedHandler<FeedTest::CountingSample>>("TimingData");
    for (int i = 0; i < 4; ++i)
        store->AddFrame(Json("{\"A\":" + std::to_string(i) + "}"), T0 + TimeSpan::FromSeconds(i));
    auto window = store->GetTypedWindow();
    window->Seek(3);
    EXPECT_EQ(window->State()->UpdatedCalls, 1);
    window->Seek(3);
    EXPECT_EQ(window->State()->UpdatedCalls, 1);
    window->Seek(1);
    EXPECT_EQ(window->State()->UpdatedCalls, 2);
}

TEST(WindowSeek, CompressedFramesAreInflatedAndApplied) {
    auto store = std::make_shared<Store>("Position.z");
    // Each line is one entry, led by its time. The second payload starts with a UTF-8 byte order
    // mark, which must be dropped before the JSON is parsed.
    store->Read("00:00:01" + FeedTest::Compressed(R"({"A":1,"B":2})") + "\n" + "00:00:02" +
                FeedTest::Compressed("\xEF\xBB\xBF{\"A\":3}"));
    auto window = store->GetTypedWindow();
    window->Seek(0);
    EXPECT_EQ(window->State()->B, 2);
    window->Seek(1);
    EXPECT_EQ(window->State()->A, 3);
    EXPECT_FALSE(window->State()->B); // every compressed frame is a keyframe
}

// A failing entry is skipped within the seek: the entries after it apply, and the error names the
// topic and the entry; seeking there again from before it skips it the same way.
TEST(WindowSeek, FailingEntryIsSkippedAndTheLaterEntriesApply) {
    auto store = std::make_shared<Store>("TimingData");
    // Entry 2 gives C an object where the other tests give it a number, which is what makes it
    // fail.
    store->Read("00:00:00{\"A\":1}\n00:00:01{\"B\":2}\n00:00:02{\"C\":{\"x\":1}}\n00:00:03{\"D\":3}\n"
                "00:00:04{\"A\":5}");
    auto window = store->GetTypedWindow();
    // The second pass goes back from entry 4 to 0 and meets the failing entry again, so the error
    // must come up once more with the same text.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        window->Seek(0);
        try {
            window->Seek(3);
            ADD_FAILURE() << "entry 2 applied";
        } catch (const FeedHandler::FrameApplyError& e) {
            EXPECT_EQ(e.Entry, 2);
            EXPECT_THAT(e.what(), ::testing::StartsWith("TimingData entry 2: "));
        }
        // The throw does not mean that the seek was undone: the window stands at the target and
        // entry 3 has been applied.
        EXPECT_EQ(window->Index(), 3);
        EXPECT_EQ(window->State()->B, 2);
        EXPECT_EQ(window->State()->D, 3);
        EXPECT_TRUE(window->Seek(4)); // not tried again
        EXPECT_EQ(window->State()->A, 5);
    }
}

} // namespace
