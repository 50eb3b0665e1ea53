/*
 * Checks how a store reads recorded text: each line is an offset followed by JSON or a quoted
 * compressed frame, and becomes one entry that a window can rebuild into state. Short texts cover
 * offsets, line ends and the stored form. Long ones make the store read in chunks on the worker
 * pool, and must give the same entries and the same error lines as a plain read. The last tests
 * fix which base64 texts may be stored as bytes and still come back character for character.
 */
#include "FeedHandlerTestSupport.h"
#include "feed/handler/CompressedText.h"
#include "feed/handler/FeedHandler.h"

#include <gtest/gtest.h>

namespace {

using engine::TimeSpan;
using Store = FeedHandler::FeedHandler<FeedTest::Sample>;

TEST(FeedHandlerRead, CompressedLineKeepsItsQuotedTextAndOffset) {
    const std::string payload = FeedTest::Compressed(R"({"A":7})");
    std::string singleQuoted = payload;
    singleQuoted.front() = singleQuoted.back() = '\'';
    // A single-quoted text is the same JSON string, stored in its double-quoted form.
    for (const std::string& written : {payload, singleQuoted}) {
        auto store = std::make_shared<Store>("Position.z");
        // The offset 00:01:02.5 is 62 and a half seconds. It is relative, so reading it gives the
        // entry a timestamp but the store no epoch.
        store->Read("00:01:02.5" + written);
        ASSERT_EQ(store->Frames(), 1) << written;
        auto entry = store->Store().GetEntry(0);
        EXPECT_EQ(entry.Timestamp, TimeSpan::FromSeconds(62.5));
        EXPECT_EQ(entry.DataStr, payload);
        EXPECT_EQ(entry.KeyframeIndex, 0);
        EXPECT_FALSE(store->Store().HasEpoc());
        auto window = store->GetTypedWindow();
        // Seeking inflates and applies the frame, so this shows that the stored entry is usable
        // and not only that its text was kept.
        window->Seek(0);
        EXPECT_EQ(window->State()->A, 7) << written;
    }
}

TEST(FeedHandlerRead, LinesEndAtLineFeedCarriageReturnOrBoth) {
    auto store = std::make_shared<Store>("TimingData");
    // One text mixes all three line ends. The pair after the first line must count as one end, or
    // an empty line would appear between the two. The last line also has a day count, where 1.
    // adds 24 hours, and a space between the offset and the JSON.
    store->Read("00:00:01{\"A\":1}\r\n00:00:02{\"B\":2}\r00:00:03.25{\"C\":3}\n1.00:00:04 {\"D\":4}");
    ASSERT_EQ(store->Frames(), 4);
    EXPECT_EQ(store->Store().GetEntry(1).DataStr, R"({"B":2})");
    EXPECT_EQ(store->Store().GetEntry(2).Timestamp, TimeSpan::FromSeconds(3.25));
    EXPECT_EQ(store->Store().GetEntry(3).Timestamp, TimeSpan::FromHours(24) + TimeSpan::FromSeconds(4));
    // The later lines are deltas, so they all point back to the first entry as the keyframe to
    // start from.
    EXPECT_EQ(store->Store().GetEntry(3).KeyframeIndex, 0);
}

// A bad line is skipped and reported with the topic, the line and a readable reason; the lines before
// and after it are stored. Each case runs again behind enough good lines that the text is read in
// chunks on the worker pool.
TEST(FeedHandlerRead, BadLineIsSkippedWithTopicLineAndReasonAndReadingGoesOn) {
    const std::string goodZ = FeedTest::Compressed(R"({"A":1})");
    // The 200 spaces make the frame inflate to 207 bytes, past the limit of 100 used below, while
    // goodZ inflates to 7 and passes under the same limit.
    const std::string bigZ = FeedTest::Compressed(std::string(200, ' ') + R"({"A":1})");
    // Each row gives a good first line, the bad line that follows it, and a part of the message
    // expected for the bad one. Limits that a row does not name keep their defaults, so a row
    // tests one refusal at a time. In a row with its own limit the first line must still fit: with
    // MaxLineLength 24 the first line has 15 characters and the bad one 27.
    struct Case {
        const char* name;
        std::string topic;
        std::string first;
        std::string bad;
        std::string message;
        FeedHandler::FeedLimits limits{};
        bool alsoDeep = true; // false where the good lines ahead would pass the case's own limit
    } cases[] = {
        {"space at the end", "TimingData", R"(00:00:01{"A":1})", R"(00:00:02{"A":2} )",
         "the line does not end with a JSON object, list or text (it ends in ' ')"},
        {"truncated line", "TimingData", R"(00:00:01{"A":1})", R"(00:00:02{"A":{"B)",
         "(it ends in 'B'); cut short?"},
        {"truncated JSON", "TimingData", R"(00:00:01{"A":1})", R"(00:00:02{"A":{"B":1})", "Invalid JSON"},
        {"empty line", "TimingData", R"(00:00:01{"A":1})", "", "Empty line"},
        {"bad offset", "TimingData", R"(00:00:01{"A":1})", R"(00:x0:02{"A":2})", ""},
        {"non-object delta", "TimingData", R"(00:00:01{"A":{"B":1}})", R"(00:00:02{"A":5})", ""},
        {"array delta", "TimingData", R"(00:00:01{"A":[1]})", R"(00:00:02{"A":[2]})",
         "Unexpected array in patch"},
        {"array frame", "TimingData", R"(00:00:01{"A":1})", "00:00:02[1]", "Unexpected array frame"},
        {"corrupt base64", "CarData.z", "00:00:01" + goodZ, R"(00:00:02"!!!!!!!!")", ""},
        {"corrupt deflate", "CarData.z", "00:00:01" + goodZ, R"(00:00:02"AAAAAAAA")", ""},
        {"line past the limit",
         "TimingData",
         R"(00:00:01{"A":1})",
         R"(00:00:02{"A":1234567890123})",
         "longer than the limit",
         {.MaxLineLength = 24}},
        {"compressed frame holding bad JSON", "CarData.z", "00:00:01" + goodZ,
         "00:00:02" + FeedTest::Compressed(R"({"A":)"), "Invalid JSON in the compressed frame"},
        {"compressed frame holding a list", "CarData.z", "00:00:01" + goodZ,
         "00:00:02" + FeedTest::Compressed("[1]"), "does not hold an object"},
        {"nested past the limit", "TimingData", R"(00:00:01{"A":1})",
         "00:00:02" + std::string(65, '{') + std::string(65, '}'), ""},
        {"index far past the list", "TimingData", R"(00:00:01{"A":[]})", R"(00:00:02{"A":{"999999":{}}})",
         "more than 100000 list elements"},
        {"list padded past the topic's limit",
         "TimingData",
         R"(00:00:01{"A":[]})",
         R"(00:00:02{"A":{"5":1}})",
         "pads lists past the limit of 4",
         {.MaxPaddedElements = 4},
         false},
        {"compressed list past the limit",
         "CarData.z",
         "00:00:01" + goodZ,
         "00:00:02" + FeedTest::Compressed(R"({"E":[{},{},{},{}]})"),
         "more than 3 list elements",
         {.MaxFrameElements = 3}},
        {"stored bytes past the limit",
         "TimingData",
         R"(00:00:01{"A":1})",
         R"(00:00:02{"A":2})",
         "would pass the limit of 10 bytes",
         {.MaxStoredBytes = 10},
         false},
        {"inflated past the limit",
         "CarData.z",
         "00:00:01" + goodZ,
         "00:00:02" + bigZ,
         "",
         {.MaxInflatedSize = 100}},
    };
    // 8000 lines of 18 characters make 144,000 bytes, more than the two 64 KiB chunks, 131,072
    // bytes, that the chunked test below uses as its measure. Shortening the good line or lowering
    // this count could bring the text back to a plain read without any check failing.
    constexpr int DeepLines = 8000;
    for (const auto& c : cases) {
        for (int lead : {0, DeepLines}) {
            if (lead && !c.alsoDeep) continue;
            // The lead lines match the topic's form, compressed for a .z topic and plain JSON
            // otherwise. Their offset of half a second lies before the first line's, which keeps
            // the times in order.
            const std::string good = c.topic.ends_with(".z") ? "00:00:00.5" + goodZ : R"(00:00:00.5{"Z":1})";
            std::string text;
            for (int i = 0; i < lead; ++i)
                text += good + "\n";
            auto store = std::make_shared<Store>(c.topic);
            // The limits are set before reading, so they hold for the lead lines as well. That is
            // why some rows cannot run behind the long lead.
            store->Store().SetLimits(c.limits);
            // The bad line, then a good one and a truncated last line.
            const std::string after = c.topic.ends_with(".z") ? "00:00:03" + goodZ : R"(00:00:03{"Z":2})";
            // After the lead come four lines: the first, the bad one, a good one and one cut
            // short. The last has no line end and must still be counted and reported.
            const auto report = store->Read(text + c.first + "\n" + c.bad + "\n" + after + "\n00:00:04{\"Z\"");
            EXPECT_EQ(report.lines, lead + 4) << c.name;
            // At least two errors are expected, the bad line and the truncated last one. A third
            // appears when the limit also refuses the good line between them, as with 10 stored
            // bytes, where one 7-byte frame leaves no room for another.
            ASSERT_GE(report.errors.size(), 2u) << c.name << " after " << lead;
            EXPECT_EQ(report.skipped, static_cast<int64_t>(report.errors.size()));
            const std::string& message = report.errors.front();
            const std::string where = c.topic + " line " + std::to_string(lead + 2) + ": ";
            EXPECT_EQ(message.rfind(where, 0), 0u) << c.name << " after " << lead << ": " << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
            EXPECT_EQ(report.errors.back().rfind(c.topic + " line " + std::to_string(lead + 4) + ": ", 0), 0u)
                << report.errors.back();
            // The line after the bad one is stored unless the case's limit refuses it too.
            EXPECT_EQ(store->Frames(), lead + 1 + (report.skipped == 2)) << c.name << " after " << lead;
        }
    }
}

// A text long enough to be read in chunks on the worker pool stores what reading it one line at a
// time stores: the same frames in the same order, with the same periodic keyframes.
TEST(FeedHandlerRead, ChunkedReadStoresWhatALineByLineReadStores) {
    std::string json;
    std::string compressed;
    for (int i = 0; i < 6000; ++i) {
        const std::string offset = "00:" + std::to_string(10 + i / 600) + ":" +
                                   std::to_string(10 + i % 600 / 12) + "." + std::to_string(100 + i % 12);
        // Rotating the line ends puts all three kinds throughout the text, so a chunk border can
        // fall near any of them.
        const char* end = i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r";
        // Six lines, 999 to 5999, are marked keyframes. Each restarts the count toward the next
        // periodic keyframe, which the chunked read has to get right across chunk borders.
        if (i % 1000 == 999)
            json += offset + R"({"_kf":true,"A":)" + std::to_string(i) + "}" + end;
        else
            json += offset + R"({"B":)" + std::to_string(i) + R"(,"Name":"n)" + std::to_string(i % 7) +
                    "\"}" + end;
        compressed += offset + FeedTest::Compressed(R"({"A":)" + std::to_string(i) + "}") + end;
    }
    for (const std::string* text : {&json, &compressed}) {
        auto chunked = std::make_shared<Store>("TimingData");
        auto lineByLine = std::make_shared<Store>("TimingData");
        for (auto* store : {&chunked, &lineByLine})
            (*store)->SetMaxKeyframeInterval(37);
        ASSERT_GT(text->size(), 2u * 64 * 1024); // three chunks or more
        // The parts come in order and cover the text, each once its lines are stored.
        std::size_t covered = 0;
        int parts = 0;
        // The callback gets views into the caller's own text, which is why the data pointers can
        // be compared. Each part must begin where the last one ended, with no gap or overlap.
        chunked->Read(*text, [&](std::string_view part) {
            ASSERT_EQ(part.data(), text->data() + covered);
            covered += part.size();
            ++parts;
            const std::string_view done(text->data(), covered);
            std::size_t lines = 0;
            // Counts the lines handed over so far by their offsets. The minutes run from 10 to 19,
            // so "00:" occurs once a line, at its start.
            for (std::size_t at = done.find("00:"); at != std::string_view::npos; at = done.find("00:", at + 1))
                ++lines;
            // The store may already be ahead of the part being reported but must not be behind it.
            EXPECT_GE(static_cast<std::size_t>(chunked->Frames()), lines);
        });
        EXPECT_EQ(covered, text->size());
        EXPECT_GT(parts, 2);
        std::size_t pos = 0;
        while (pos < text->size()) {
            // The text ends with a line end, so one is found for each line. The search after it
            // skips a carriage return and line feed together and gives npos after the last line,
            // which ends the loop.
            std::size_t end = text->find_first_of("\r\n", pos);
            lineByLine->Read(text->substr(pos, end - pos));
            pos = text->find_first_not_of("\r\n", end);
        }
        ASSERT_EQ(chunked->Frames(), 6000);
        ASSERT_EQ(chunked->Frames(), lineByLine->Frames());
        for (int32_t i = 0; i < chunked->Frames(); ++i) {
            const auto a = chunked->Store().GetEntry(i);
            const auto b = lineByLine->Store().GetEntry(i);
            ASSERT_EQ(a.Timestamp, b.Timestamp) << i;
            // Comparing keyframe indexes as well as text shows that both reads wrote their full
            // states at the same entries.
            ASSERT_EQ(a.KeyframeIndex, b.KeyframeIndex) << i;
            ASSERT_EQ(a.DataStr, b.DataStr) << i;
            ASSERT_EQ(chunked->Store().ViewEntry(i).Deflated, lineByLine->Store().ViewEntry(i).Deflated) << i;
        }
    }
}

// Workers leave a frame that inflates past what they take on to the calling thread, which stores
// it within the store's own limit; the lines after it are stored as well.
TEST(FeedHandlerRead, ChunkedReadStoresAFrameTooLargeForAWorker) {
    const std::string small = "00:00:01" + FeedTest::Compressed(R"({"A":1})") + "\n";
    // Three MiB of one letter compress to very little, so the line is short and only its inflated
    // size is large.
    const std::string large(3 * 1024 * 1024, 'x');
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += small;
    text += "00:00:02" + FeedTest::Compressed(R"({"Name":")" + large + R"("})") + "\n";
    for (int i = 0; i < 5000; ++i)
        text += small;
    auto store = std::make_shared<Store>("Position.z");
    store->Read(text);
    ASSERT_EQ(store->Frames(), 10001);
    auto window = store->GetTypedWindow();
    // Entry 5000 is the large frame, after the small ones numbered 0 to 4999. Entry 10000 is the
    // last of the small ones behind it.
    window->Seek(5000);
    EXPECT_EQ(window->State()->Name.size(), large.size());
    window->Seek(10000);
    EXPECT_EQ(window->State()->A, 1);
}

TEST(FeedHandlerRead, CompressedTextThatIsNotStandardBase64IsKeptAsItCame) {
    // The URL-safe alphabet decodes the same but cannot be rebuilt from the bytes. The frame is the
    // raw DEFLATE of {"A":1000013}: short frames whose standard text holds a "+" or "/" are rare.
    const std::string standard = "\"q1ZyVLIyNAACQ+NaAA==\"";
    std::string urlSafe = standard;
    for (char& c : urlSafe)
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    auto store = std::make_shared<Store>("Position.z");
    store->Read("00:00:01" + standard + "\n00:00:02" + urlSafe);
    // The standard text is stored as its decoded bytes and encoded again when asked for. The
    // URL-safe text would come back with a "+" for its "-", so it stays text and its Deflated flag
    // is false.
    EXPECT_EQ(store->Store().GetEntry(0).DataStr, standard);
    EXPECT_TRUE(store->Store().ViewEntry(0).Deflated);
    EXPECT_EQ(store->Store().GetEntry(1).DataStr, urlSafe);
    EXPECT_FALSE(store->Store().ViewEntry(1).Deflated);
    auto window = store->GetTypedWindow();
    window->Seek(0);
    EXPECT_EQ(window->State()->A, 1000013);
    window->Seek(1);
    EXPECT_EQ(window->State()->A, 1000013);
}

TEST(FeedHandlerRead, OnlyStandardPaddedBase64DecodesAsCanonical) {
    // Canonical means that encoding the bytes gives the same text again. QQ== is the letter A with
    // its four spare bits zero. In QR== the last of those bits is one, so it would decode to A too
    // but come back as QQ==, and is refused. The other refusals include missing padding, a
    // character outside the standard alphabet and padding in the middle.
    struct Case {
        const char* text;
        bool canonical;
        const char* bytes;
    } cases[] = {
        {"QQ==", true, "A"}, {"QUI=", true, "AB"}, {"QUJD", true, "ABC"}, {"QR==", false, ""},
        {"QUJ", false, ""},  {"Q-==", false, ""},  {"QU=D", false, ""},   {"", false, ""},
    };
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_EQ(FeedHandler::DecodeCanonicalBase64(c.text, bytes), c.canonical) << c.text;
        if (c.canonical) {
            EXPECT_EQ(bytes, c.bytes);
            // The round trip is the property the store depends on when it keeps bytes in place of
            // text.
            std::string again;
            FeedHandler::AppendBase64(again, bytes);
            EXPECT_EQ(again, c.text);
        }
    }
}

} // namespace
