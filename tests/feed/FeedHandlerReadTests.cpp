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
        store->Read("00:01:02.5" + written);
        ASSERT_EQ(store->Frames(), 1) << written;
        auto entry = store->Store().GetEntry(0);
        EXPECT_EQ(entry.Timestamp, TimeSpan::FromSeconds(62.5));
        EXPECT_EQ(entry.DataStr, payload);
        EXPECT_EQ(entry.KeyframeIndex, 0);
        EXPECT_FALSE(store->Store().HasEpoc());
        auto window = store->GetTypedWindow();
        window->Seek(0);
        EXPECT_EQ(window->State()->A, 7) << written;
    }
}

TEST(FeedHandlerRead, LinesEndAtLineFeedCarriageReturnOrBoth) {
    auto store = std::make_shared<Store>("TimingData");
    store->Read("00:00:01{\"A\":1}\r\n00:00:02{\"B\":2}\r00:00:03.25{\"C\":3}\n1.00:00:04 {\"D\":4}");
    ASSERT_EQ(store->Frames(), 4);
    EXPECT_EQ(store->Store().GetEntry(1).DataStr, R"({"B":2})");
    EXPECT_EQ(store->Store().GetEntry(2).Timestamp, TimeSpan::FromSeconds(3.25));
    EXPECT_EQ(store->Store().GetEntry(3).Timestamp, TimeSpan::FromHours(24) + TimeSpan::FromSeconds(4));
    EXPECT_EQ(store->Store().GetEntry(3).KeyframeIndex, 0);
}

// Every bad line stops the read with an error that names the topic and the line; what was stored
// before it stays.
TEST(FeedHandlerRead, BadLineNamesTopicAndLineAndKeepsEarlierFrames) {
    const std::string goodZ = FeedTest::Compressed(R"({"A":1})");
    const std::string bigZ = FeedTest::Compressed(std::string(200, ' ') + R"({"A":1})");
    struct Case {
        const char* name;
        std::string topic;
        std::string first;
        std::string bad;
        std::string message;
        FeedHandler::FeedLimits limits{};
    } cases[] = {
        {"space at the end", "TimingData", R"(00:00:01{"A":1})", R"(00:00:02{"A":2} )", "Dunno"},
        {"truncated line", "TimingData", R"(00:00:01{"A":1})", R"(00:00:02{"A":{"B)", "Dunno"},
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
         {.MaxPaddedElements = 4}},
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
         {.MaxStoredBytes = 10}},
        {"inflated past the limit",
         "CarData.z",
         "00:00:01" + goodZ,
         "00:00:02" + bigZ,
         "",
         {.MaxInflatedSize = 100}},
    };
    for (const auto& c : cases) {
        auto store = std::make_shared<Store>(c.topic);
        store->Store().SetLimits(c.limits);
        try {
            store->Read(c.first + "\n" + c.bad + "\n" + c.first);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FeedHandler::FeedStoreError& e) {
            std::string message = e.what();
            EXPECT_EQ(message.rfind(c.topic + " line 2: ", 0), 0u) << c.name << ": " << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
        }
        EXPECT_EQ(store->Frames(), 1) << c.name;
    }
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
            std::string again;
            FeedHandler::AppendBase64(again, bytes);
            EXPECT_EQ(again, c.text);
        }
    }
}

} // namespace
