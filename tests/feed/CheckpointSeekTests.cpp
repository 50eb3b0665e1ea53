#include "FeedHandlerTestSupport.h"
#include "feed/handler/FeedHandler.h"
#include "feed/handler/KeptStates.h"
#include "feed/library/StateBytes.h"
#include "feed/library/StateCopy.h"
#include "feed/topics/DriverRacePage.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using StreamLibrary::Dictionary;
using StreamLibrary::detail::CopyValue;
using StreamLibrary::detail::ReadState;
using StreamLibrary::detail::SameValue;
using StreamLibrary::detail::WriteState;

template <class T> std::string BytesOf(const T& state) {
    std::string bytes;
    WriteState(state, bytes);
    return bytes;
}

// Kept states read back byte for byte, the first as stored and the later ones through inflating,
// whatever their size and however well they compress.
TEST(KeptStates, ReadBackExactlyWhatWasAdded) {
    std::mt19937 random(7);
    std::string noise(200'000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    const std::vector<std::string> states = {"first", std::string(1, '\0'), std::string(100'000, 'x'), noise,
                                             "short"};
    FeedHandler::KeptStates kept;
    for (const auto& state : states)
        kept.Add(state);
    kept.Trim();
    ASSERT_EQ(kept.size(), states.size());
    EXPECT_EQ(kept.First(), states[0]);
    std::string buffer;
    for (std::size_t m = 0; m < states.size(); ++m)
        EXPECT_EQ(kept.Read(m, buffer), states[m]) << m;
    EXPECT_LT(kept.Bytes(), noise.size() + 100'000 / 10);
}

class ExtraValue {
public:
    std::optional<int32_t> V;
    BOOST_DESCRIBE_CLASS(ExtraValue, (), (V), (), ())
};

// A row whose class sets up a member that keyframes often leave out, so a keyframe gives a row
// that existed before another state than a new one.
class Row {
public:
    std::string Value;
    std::shared_ptr<ExtraValue> Extra = std::make_shared<ExtraValue>();
    std::vector<std::string> Marks;
    BOOST_DESCRIBE_CLASS(Row, (), (Value, Extra, Marks), (), ())
};

class Rows {
public:
    Dictionary<std::shared_ptr<Row>> Lines;
    std::optional<double> Ratio;
    BOOST_DESCRIBE_CLASS(Rows, (), (Lines, Ratio), (), ())
};

using Store = FeedHandler::FeedHandler<Rows>;

// Deltas that add and delete rows, pad lists and leave members out, as a long race does.
std::vector<std::string> Frames(int count) {
    std::mt19937 random(7);
    std::vector<std::string> frames{R"({"Lines":{"1":{"Value":"a","Extra":{"V":1}}},"Ratio":0.5})"};
    for (int i = 1; i < count; ++i) {
        const std::string key = std::to_string(random() % 6 + 1);
        switch (random() % 6) {
        case 0:
            frames.push_back(R"({"Lines":{")" + key + R"(":{"Value":"v)" + std::to_string(i) + R"("}}})");
            break;
        case 1:
            frames.push_back(R"({"Lines":{")" + key + R"(":{"Extra":{"V":)" + std::to_string(i) + "}}}}");
            break;
        case 2:
            frames.push_back(R"({"Lines":{")" + key + R"(":{"Marks":{")" + std::to_string(random() % 5) +
                             R"(":"m)" + std::to_string(i) + R"("}}}})");
            break;
        case 3:
            frames.push_back(R"({"Lines":{"_deleted":[")" + key + R"("]}})");
            break;
        case 4:
            frames.push_back(R"({"Ratio":)" + std::to_string(i % 7 == 0 ? -0.0 : i * 0.25) + "}");
            break;
        default:
            frames.push_back(R"({"Lines":{")" + key + R"(":{"Value":"w"}}})");
        }
    }
    return frames;
}

// Jumps take the states kept inside long keyframe spans; whatever the window's history, every
// seek leaves exactly the state that applying every entry leaves.
TEST(CheckpointSeek, JumpsGiveWhatApplyingEveryEntryGives) {
    const std::vector<std::string> frames = Frames(2600);
    std::string text;
    for (std::size_t i = 0; i < frames.size(); ++i)
        text += "00:00:" + std::to_string(10 + i / 100) + "." + std::to_string(100 + i % 100) + frames[i] + "\n";
    // Spans that end while a read goes on are kept while it goes on: a read in parts, and one
    // cleared part-way (a dropped download) and read again, keep what a whole read keeps.
    enum class Way { Read, Live, ReadInParts, ClearedAndReadAgain };
    std::size_t keptByRead = 0;
    for (auto [way, interval] : {std::pair{Way::Read, 500}, std::pair{Way::Live, 500}, std::pair{Way::Read, 100},
                                 std::pair{Way::ReadInParts, 500}, std::pair{Way::ClearedAndReadAgain, 500}}) {
        auto store = std::make_shared<Store>("TimingData");
        store->SetMaxKeyframeInterval(interval);
        const auto readInParts = [&](std::size_t parts) {
            FeedHandler::ReadReport report;
            int64_t line = 1;
            std::size_t start = 0;
            for (std::size_t part = 1; part <= parts; ++part) {
                const std::size_t end = part == parts ? text.size() : text.find('\n', text.size() * part / 7) + 1;
                line += store->Store().ReadPart(std::string_view(text).substr(start, end - start), line, report);
                start = end;
            }
        };
        switch (way) {
        case Way::Read:
            store->Read(text);
            break;
        case Way::Live:
            for (const std::string& frame : frames)
                store->AddFrame(FeedTest::Json(frame), FeedTest::Utc("2023-07-09T14:00:00Z"));
            break;
        case Way::ReadInParts:
            readInParts(7);
            store->EndRead();
            break;
        case Way::ClearedAndReadAgain:
            readInParts(5);
            store->Store().Clear();
            ASSERT_EQ(store->Frames(), 0);
            ASSERT_EQ(store->CheckpointStates(), 0u);
            store->Read(text);
            break;
        }
        ASSERT_EQ(store->Frames(), 2600);
        if (way == Way::Read && interval == 500) keptByRead = store->CheckpointStates();
        if (way == Way::ReadInParts || way == Way::ClearedAndReadAgain) {
            EXPECT_EQ(store->CheckpointStates(), keptByRead);
        }
        auto jumping = store->GetTypedWindow();
        Store::Window reference(store, false);
        std::mt19937 random(11);
        for (int seek = 0; seek < 400; ++seek) {
            // Mostly jumps, some ticks forward, and the first seek of a new window.
            const int32_t target =
                seek % 4 == 3 ? jumping->Index() + 1 : static_cast<int32_t>(random() % 2600);
            ASSERT_EQ(jumping->Seek(target), reference.Seek(target)) << target;
            ASSERT_EQ(jumping->Index(), reference.Index());
            ASSERT_TRUE(SameValue(*jumping->State(), *reference.State()))
                << "seek " << seek << " to " << target;
            if (seek % 50 == 0) {
                auto fresh = store->GetTypedWindow();
                fresh->Seek(target);
                Store::Window freshReference(store, false);
                freshReference.Seek(target);
                ASSERT_TRUE(SameValue(*fresh->State(), *freshReference.State())) << target;
            }
        }
        EXPECT_GT(store->CheckpointStates(), 20u);
    }
}

// A copy equals its source, keeps the class of every shared value (a page's lines are its own line
// class behind the base) and tells apart what a patch would: a sign of zero, a missing object.
TEST(CheckpointSeek, CopiesKeepClassesAndEqualityIsExact) {
    StreamFeeds::DriverRacePage page;
    StreamLibrary::JsonDiff::ApplyDiff(
        R"({"Lines":{"44":{"GapToLeader":"+1.2","Sectors":{"1":{"Value":"31.2"}}}}})", page, false);
    StreamFeeds::DriverRacePage copy;
    CopyValue(copy, page);
    ASSERT_TRUE(SameValue(copy, page));
    const auto* line = copy.Lines.FindDerived("44");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(typeid(*copy.Lines.Find("44")->get()), typeid(StreamFeeds::DriverRaceLine));
    EXPECT_EQ(line->GapToLeader, "+1.2");
    EXPECT_NE(copy.Lines.Find("44")->get(), page.Lines.Find("44")->get());
    copy.Lines.FindDerived("44")->IntervalToPositionAhead.reset();
    EXPECT_FALSE(SameValue(copy, page));

    Rows a;
    a.Ratio = 0.0;
    Rows b;
    b.Ratio = -0.0;
    EXPECT_FALSE(SameValue(a, b));
    b.Ratio = 0.0;
    EXPECT_TRUE(SameValue(a, b));
}

// Kept states are bytes: two states write the same bytes exactly when they are the same value, and
// bytes read back give what a copy gives, into a fresh state or one that holds other objects.
TEST(CheckpointSeek, BytesMatchExactlyAndReadBackAsACopy) {
    const auto rows = [](const std::string& json) {
        Rows state;
        StreamLibrary::JsonDiff::ApplyDiff(json, state, false);
        return state;
    };
    const std::string base = R"({"Lines":{"1":{"Value":"a","Extra":{"V":1},"Marks":["x"]},"2":{}},"Ratio":0.0})";
    struct Case {
        const char* name;
        std::string other;
        bool same;
    };
    const Case cases[] = {
        {"the same", base, true},
        {"sign of zero", R"({"Lines":{"1":{"Value":"a","Extra":{"V":1},"Marks":["x"]},"2":{}},"Ratio":-0.0})", false},
        {"key order", R"({"Lines":{"2":{},"1":{"Value":"a","Extra":{"V":1},"Marks":["x"]}},"Ratio":0.0})", false},
        {"missing value", R"({"Lines":{"1":{"Value":"a","Extra":{},"Marks":["x"]},"2":{}},"Ratio":0.0})", false},
        {"text", R"({"Lines":{"1":{"Value":"b","Extra":{"V":1},"Marks":["x"]},"2":{}},"Ratio":0.0})", false},
        {"list", R"({"Lines":{"1":{"Value":"a","Extra":{"V":1},"Marks":["x","y"]},"2":{}},"Ratio":0.0})", false},
    };
    const Rows source = rows(base);
    for (const Case& c : cases) {
        const Rows other = rows(c.other);
        EXPECT_EQ(SameValue(source, other), c.same) << c.name;
        EXPECT_EQ(BytesOf(source) == BytesOf(other), c.same) << c.name;
        // Read over the other state: the result is the source, and a row both hold keeps its object.
        Rows target = rows(c.other);
        const Row* kept = target.Lines.Find("1")->get();
        ReadState(BytesOf(source), target);
        EXPECT_TRUE(SameValue(target, source)) << c.name;
        EXPECT_EQ(target.Lines.Find("1")->get(), kept) << c.name;
    }
    Rows fresh;
    ReadState(BytesOf(source), fresh);
    Rows copy;
    CopyValue(copy, source);
    EXPECT_TRUE(SameValue(fresh, copy));
    EXPECT_NE(fresh.Lines.Find("1")->get(), source.Lines.Find("1")->get());

    // A page's lines keep their own class behind the base.
    StreamFeeds::DriverRacePage page;
    StreamLibrary::JsonDiff::ApplyDiff(R"({"Lines":{"44":{"GapToLeader":"+1.2"}}})", page, false);
    StreamFeeds::DriverRacePage read;
    ReadState(BytesOf(page), read);
    ASSERT_TRUE(SameValue(read, page));
    EXPECT_EQ(typeid(*read.Lines.Find("44")->get()), typeid(StreamFeeds::DriverRaceLine));

    // Bytes that were not written from the class are refused, not read past their end.
    const std::string bytes = BytesOf(source);
    Rows refused;
    EXPECT_THROW(ReadState(std::string_view(bytes).substr(0, bytes.size() - 1), refused), std::runtime_error);
    EXPECT_THROW(ReadState(bytes + "x", refused), std::runtime_error);
}

} // namespace
