/*
 * Checks how a store keeps live frames: what text each entry holds, which earlier keyframe it
 * depends on, and what time it gets. Frames go in through AddFrame or AddKeyframe and are read
 * back as entries, through a typed window or by enumeration. Behind them the store keeps a working
 * state, into which deltas are merged and from which periodic keyframes are written. Several tests
 * set the keyframe interval to 1 so that this state shows up in the stored text two frames later.
 */
#include "FeedHandlerTestSupport.h"
#include "JsonDiffTestTypes.h"
#include "feed/handler/FeedHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using FeedTest::Json;
using FeedTest::Utc;
using Store = FeedHandler::FeedHandler<FeedTest::Sample>;

const DateTime T0 = Utc("2023-07-09T14:00:00Z");

// A name without .z by default, as most tests here add plain JSON deltas; the tests of compressed
// frames pass their own.
std::shared_ptr<Store> MakeStore(std::string name = "TimingData") {
    return std::make_shared<Store>(name);
}

FeedHandler::Entry EntryAt(Store& store, int index) {
    return store.Store().GetEntry(index);
}

TEST(FeedHandlerStore, EmptyStoreHasNoDurationFramesOrEpoch) {
    auto store = MakeStore();
    EXPECT_EQ(store->Duration(), TimeSpan::Zero());
    EXPECT_EQ(store->Frames(), 0);
    // With no entry to ask for, the time is the greatest value, while a missing epoch reads as the
    // least. Callers have to tell the two apart.
    EXPECT_EQ(store->GetUtcAt(0), DateTime::MaxValue());
    EXPECT_EQ(store->Epoc(), DateTime::MinValue());
    // The default interval is so large that no periodic keyframe is written in practice, so tests
    // that need one set the interval first.
    EXPECT_EQ(store->MaxKeyframeInterval(), INT32_MAX);
}

TEST(FeedHandlerStore, KeyframeIntervalStoresFullStateAfter100Deltas) {
    auto store = MakeStore();
    store->SetMaxKeyframeInterval(100);
    store->AddFrame(Json(R"({"A":0,"B":7})"), T0);
    for (int i = 1; i <= 102; ++i)
        store->AddFrame(Json("{\"A\":" + std::to_string(i) + "}"), T0 + TimeSpan::FromSeconds(i));

    EXPECT_EQ(EntryAt(*store, 0).KeyframeIndex, 0);
    // Entry 0 is the keyframe and entries 1 to 100 are the 100 deltas allowed behind it, each
    // stored as it came.
    for (int i = 1; i <= 100; ++i)
        ASSERT_EQ(EntryAt(*store, i).KeyframeIndex, 0) << i;
    EXPECT_EQ(EntryAt(*store, 100).DataStr, R"({"A":100})");
    // The next frame would be delta 101, so the full state is stored in its place, with B still
    // there from entry 0. It keeps the frame's own time, and entry 102 depends on it in turn.
    auto full = EntryAt(*store, 101);
    EXPECT_EQ(full.KeyframeIndex, 101);
    EXPECT_EQ(full.DataStr, R"({"A":101,"B":7})");
    EXPECT_EQ(full.Timestamp, TimeSpan::FromSeconds(101));
    auto next = EntryAt(*store, 102);
    EXPECT_EQ(next.KeyframeIndex, 101);
    EXPECT_EQ(next.DataStr, R"({"A":102})");
}

// Padding a list far out leaves gaps in the working state; the keyframes written from it keep them
// out of their stored text, read back as the full text and apply as it does.
TEST(FeedHandlerStore, WrittenKeyframesStoreNoGaps) {
    using Messages = FeedHandler::FeedHandler<JsonDiffTest::Messages>;
    auto store = std::make_shared<Messages>("TimingData");
    store->SetMaxKeyframeInterval(1);
    store->AddFrame(Json(R"({"Names":["a"]})"), T0);
    // Index 99999 makes a list of exactly 100,000 elements, the most that is accepted; 99,998 of
    // them are gaps between "a" and "z".
    store->AddFrame(Json(R"({"Names":{"99999":"z"}})"), T0);
    // These eleven deltas bring the store to 13 entries. With an interval of 1 the keyframes fall
    // on the even entries, so the last, 12, is one written from the padded state.
    for (int i = 2; i < 13; ++i)
        store->AddFrame(Json(R"({"Counts":{"0":)" + std::to_string(i) + "}}"), T0);
    std::string full = R"({"Names":["a")";
    // Builds the text a reader must get back, with null for each gap. That is about 500,000
    // characters.
    for (int i = 1; i < 99999; ++i)
        full += ",null";
    full += R"(,"z"],"Counts":{"0":12}})";
    const int32_t last = store->Frames() - 1;
    ASSERT_EQ(store->Store().GetEntry(last).KeyframeIndex, last);
    EXPECT_EQ(store->Store().GetEntry(last).DataStr, full);
    EXPECT_TRUE(store->Store().ViewEntry(last).Gapped);
    // Six keyframes are written from the padded list. Storing their nulls would take about 3 MB,
    // so staying under 64 KiB shows that the gaps are left out.
    EXPECT_LT(store->Store().MemoryUsage(), 64u * 1024);
    auto window = store->GetTypedWindow();
    window->Seek(last);
    ASSERT_EQ(window->State()->Names.size(), 100000u);
    EXPECT_EQ(window->State()->Names.back(), "z");
    // A gap reaches the typed list as an empty string, and still takes its place so that "z" stays
    // at index 99999.
    EXPECT_EQ(window->State()->Names[5], "");
    EXPECT_EQ(window->State()->Counts[0], 12);
}

TEST(FeedHandlerStore, KfTrueRestartsWorkingStateFromThatFrameAlone) {
    auto store = MakeStore();
    store->SetMaxKeyframeInterval(1);
    store->AddFrame(Json(R"({"A":1,"B":2})"), T0);
    // The marked frame replaces the working state instead of merging into it, so B from the first
    // frame is gone from here on.
    store->AddFrame(Json(R"({"_kf":true,"A":5})"), T0);
    store->AddFrame(Json(R"({"C":3})"), T0);
    store->AddFrame(Json(R"({"D":4})"), T0);

    EXPECT_EQ(EntryAt(*store, 1).KeyframeIndex, 1);
    EXPECT_EQ(EntryAt(*store, 1).DataStr, R"({"_kf":true,"A":5})");
    EXPECT_EQ(EntryAt(*store, 2).KeyframeIndex, 1);
    EXPECT_EQ(EntryAt(*store, 3).KeyframeIndex, 3);
    // Entry 2 was the one delta allowed, so entry 3 is written in full. It holds the marked
    // frame's members, with _kf among them, and the two deltas, but no B.
    EXPECT_EQ(EntryAt(*store, 3).DataStr, R"({"_kf":true,"A":5,"C":3,"D":4})");
}

TEST(FeedHandlerStore, OnlyBooleanTrueKfMarksAKeyframe) {
    struct Case {
        const char* frame;
        bool keyframe;
    } cases[] = {
        {R"({"_kf":true,"A":1})", true},
        {R"({"_kf":"true","A":1})", false},
        {R"({"_kf":false,"A":1})", false},
        {R"({"_kf":1,"A":1})", false},
    };
    for (const auto& c : cases) {
        auto store = MakeStore();
        // The first frame is a keyframe whatever it holds, so the frame under test has to come
        // second.
        store->AddFrame(Json(R"({"B":1})"), T0);
        store->AddFrame(Json(c.frame), T0);
        EXPECT_EQ(EntryAt(*store, 1).KeyframeIndex, c.keyframe ? 1 : 0) << c.frame;
    }
}

TEST(FeedHandlerStore, FirstFrameIsAKeyframeWithoutKf) {
    auto store = MakeStore();
    store->AddFrame(Json(R"({"A":1})"), T0);
    EXPECT_EQ(EntryAt(*store, 0).KeyframeIndex, 0);
}

TEST(FeedHandlerStore, CompressedFramesAreAllKeyframes) {
    auto store = MakeStore("CarData.z");
    // With this interval a plain topic would store every other frame as a delta. Here each entry
    // must point to itself, since a compressed frame is stored whole and not merged.
    store->SetMaxKeyframeInterval(1);
    for (int i = 0; i < 4; ++i)
        store->AddFrame(FeedTest::CompressedToken(R"({"A":1})"), T0 + TimeSpan::FromSeconds(i));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(EntryAt(*store, i).KeyframeIndex, i);
        EXPECT_EQ(EntryAt(*store, i).DataStr.front(), '"');
    }
}

TEST(FeedHandlerStore, KeyframeWithoutTimeIsStampedZeroAndSetsNoEpoch) {
    auto store = MakeStore();
    store->AddKeyframe(Json(R"({"A":1})"));
    EXPECT_EQ(EntryAt(*store, 0).Timestamp, TimeSpan::Zero());
    EXPECT_EQ(store->Epoc(), DateTime::MinValue());
    EXPECT_FALSE(store->Store().HasEpoc());
}

TEST(FeedHandlerStore, FirstTimedFrameDefinesTheEpoch) {
    auto store = MakeStore();
    store->AddKeyframe(Json(R"({"A":1})"), T0 + TimeSpan::FromSeconds(5));
    store->AddFrame(Json(R"({"A":2})"), T0 + TimeSpan::FromSeconds(7));
    // The epoch is the first frame's time and offsets count from it: a first frame at T0 + 5 s is
    // stored at zero and one at T0 + 7 s at 2 s.
    EXPECT_EQ(store->Epoc(), T0 + TimeSpan::FromSeconds(5));
    EXPECT_EQ(EntryAt(*store, 0).Timestamp, TimeSpan::Zero());
    EXPECT_EQ(store->Duration(), TimeSpan::FromSeconds(2));
    EXPECT_EQ(store->GetUtcAt(1), T0 + TimeSpan::FromSeconds(7));

    // A new epoch moves every time; the stored offsets stay.
    store->SetEpoc(T0);
    // The time is worked out from epoch and offset when asked for, so entry 1 moves from T0 + 7 s
    // to T0 + 2 s.
    EXPECT_EQ(store->GetUtcAt(1), T0 + TimeSpan::FromSeconds(2));
    EXPECT_EQ(store->GetUtcAt(2), DateTime::MaxValue());
}

TEST(FeedHandlerStore, KeyframeOlderThanTheLastEntryIsStoredAtItsTime) {
    auto store = MakeStore();
    store->AddKeyframe(Json(R"({"A":1})"), T0);
    store->AddFrame(Json(R"({"A":2})"), T0 + TimeSpan::FromSeconds(30));
    store->AddKeyframe(Json(R"({"A":3})"), T0 + TimeSpan::FromSeconds(10));
    // The keyframe came with 10 s but is stored at 30 s, the time of the entry before it, so the
    // offsets do not run backwards.
    EXPECT_EQ(EntryAt(*store, 2).Timestamp, TimeSpan::FromSeconds(30));
    EXPECT_EQ(EntryAt(*store, 2).KeyframeIndex, 2);
}

TEST(FeedHandlerStore, RejectedDeltaIsNotStoredAndLeavesTheWorkingStateAsItWas) {
    auto store = MakeStore();
    store->SetMaxKeyframeInterval(1);
    store->AddFrame(Json(R"({"A":{"X":1},"L":[1]})"), T0);
    // Both deltas put a valid new member N ahead of the part that is refused. A merge that stopped
    // halfway would leave N in the working state.
    struct Case {
        const char* delta;
        const char* message;
    } cases[] = {
        {R"({"N":1,"L":[2]})", "Unexpected array in patch"},
        {R"({"N":1,"A":5})", ""},
    };
    for (const auto& c : cases) {
        try {
            store->AddFrame(Json(c.delta), T0);
            ADD_FAILURE() << c.delta << " was accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(store->Frames(), 1);
    // Two more frames are needed to see the working state: with an interval of 1 the first is
    // stored as a delta and the second as the full state. N must be missing from it, and A and L
    // unchanged.
    store->AddFrame(Json(R"({"M":1})"), T0);
    store->AddFrame(Json(R"({"M":2})"), T0);
    EXPECT_EQ(EntryAt(*store, 2).DataStr, R"({"A":{"X":1},"L":[1],"M":2})");
}

// Live frames a window could never apply, or that would grow without bound, are refused.
TEST(FeedHandlerStore, LiveFrameThatIsNotAnObjectOrIsTooDeepIsRefused) {
    boost::json::value deep = boost::json::object();
    // Goes down one object at a time and adds the next inside it. Each object gets a single
    // member, so the pointer to the inner value stays valid while the loop goes on.
    boost::json::value* inner = &deep;
    for (int i = 0; i < 5000; ++i) {
        boost::json::value& next = inner->as_object()["A"];
        next.emplace_object();
        inner = &next;
    }
    struct Case {
        const char* name;
        boost::json::value frame;
        const char* message;
    } cases[] = {
        {"list", Json("[1,2]"), "Unexpected array frame"},
        {"null", nullptr, "Unexpected null frame"},
        {"number", 5, "Unexpected int64 frame"},
        {"nested 5,000 deep", deep, "nested deeper than 64 levels"},
        {"index far past a list", Json(R"({"L":{"999999":1}})"), "more than 100000 list elements"},
    };
    for (const auto& c : cases) {
        auto store = MakeStore();
        // The list L has to exist for the last case, whose index 999999 would pad it.
        store->AddKeyframe(Json(R"({"A":1,"L":[]})"));
        // Both ways in must refuse the frame. The count at the end covers the two attempts
        // together: only the first keyframe is left.
        EXPECT_THROW(store->AddKeyframe(c.frame), FeedHandler::FeedStoreError) << c.name;
        try {
            store->AddFrame(c.frame, T0);
            ADD_FAILURE() << c.name << ": stored";
        } catch (const FeedHandler::FeedStoreError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message)) << c.name;
        }
        EXPECT_EQ(store->Frames(), 1) << c.name;
    }
}

TEST(FeedHandlerStore, CompressedFrameThatDoesNotInflateIsRejected) {
    auto store = MakeStore("Position.z");
    store->AddFrame(FeedTest::CompressedToken(R"({"A":1})"), T0);
    // Any exception will do, as the point is that the frame is refused before an entry is added.
    EXPECT_ANY_THROW(store->AddFrame(boost::json::string("AAAA"), T0));
    EXPECT_EQ(store->Frames(), 1);
}

TEST(FeedHandlerStore, EnumerationVisitsEveryFrameWithItsState) {
    auto store = MakeStore();
    store->AddFrame(Json(R"({"A":1})"), T0);
    store->AddFrame(Json(R"({"B":2})"), T0 + TimeSpan::FromSeconds(1));
    std::vector<std::tuple<TimeSpan, DateTime, std::optional<int32_t>, std::optional<int32_t>>> seen;
    // The values are copied out during the walk, so the checks hold even if the enumeration reuses
    // its state object from frame to frame.
    for (const auto& frame : *store)
        seen.emplace_back(frame.Timestamp, frame.Datestamp, frame.Data->A, frame.Data->B);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0],
              std::make_tuple(TimeSpan::Zero(), T0, std::optional<int32_t>(1), std::optional<int32_t>()));
    // The second frame sent only B, so an A of 1 shows that each step gives the state merged so
    // far and not the bare delta.
    EXPECT_EQ(seen[1], std::make_tuple(TimeSpan::FromSeconds(1), T0 + TimeSpan::FromSeconds(1),
                                       std::optional<int32_t>(1), std::optional<int32_t>(2)));

    int steps = 0;
    auto empty = MakeStore();
    // Enumerating an empty store must end at once, without trying to seek to a first frame.
    for ([[maybe_unused]] const auto& frame : *empty)
        ++steps;
    EXPECT_EQ(steps, 0);
}

} // namespace
