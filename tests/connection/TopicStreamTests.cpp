// A topic file read while it downloads stores what a read of the whole file stores, however the
// bytes are cut into pieces, and a response that starts again from the first byte adds nothing twice.
#include "feed/DeflateTestSupport.h"
#include "feed/handler/FeedHandler.h"
#include "feed/negotiation/TopicStream.h"
#include "feed/topics/DriverRacePage.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using StreamFeeds::Negotiation::TopicStream;
using Store = FeedHandler::FeedHandler<StreamFeeds::DriverRacePage>;

// Waits for the stream's thread to reach the end.
void Settle(const TopicStream& stream) {
    while (!stream.Done())
        std::this_thread::yield();
}

std::vector<std::pair<int64_t, std::string>> Entries(Store& store) {
    std::vector<std::pair<int64_t, std::string>> entries;
    for (int32_t i = 0; i < store.Frames(); ++i) {
        const auto entry = store.Store().GetEntry(i);
        entries.emplace_back(entry.Timestamp.Ticks(), entry.DataStr);
    }
    return entries;
}

// A byte-order mark, every line ending, a compressed frame, an unreadable line and a last line
// without an end.
const std::string Text = "\xEF\xBB\xBF" R"(00:00:01{"Lines":{"1":{"Position":"1"}}})"
                         "\r\n" R"(00:00:02{"Lines":{"1":{"Position":"2"}}})"
                         "\r" R"(00:00:03)" + DeflateTestSupport::CompressedFrame(R"({"A":1})") +
                         "\n" R"(00:00:04{"Lines":)"
                         "\n" R"(00:00:05{"Lines":{"2":{"Position":"1"}}})";

TEST(TopicStream, StoresWhatAWholeReadStoresHoweverTheBytesArePieced) {
    const auto whole = std::make_shared<Store>("TimingData");
    testsupport::LogCapture wholeLog;
    const FeedHandler::ReadReport expected = whole->Read(Text.substr(3));
    ASSERT_EQ(expected.skipped, 1);
    const auto expectedEntries = Entries(*whole);

    // Each case: the pieces' offsets and lengths.
    using Pieces = std::vector<std::pair<std::size_t, std::size_t>>;
    std::vector<std::pair<std::string, Pieces>> cases;
    for (const std::size_t size : {1, 2, 7, 64}) {
        Pieces pieces;
        for (std::size_t at = 0; at < Text.size(); at += size)
            pieces.push_back({at, std::min(size, Text.size() - at)});
        cases.push_back({"pieces of " + std::to_string(size), pieces});
    }
    // Cut in two at every byte, the cut between "\r" and "\n" and inside the mark among them.
    for (std::size_t cut = 1; cut < Text.size(); ++cut)
        cases.push_back({"cut at " + std::to_string(cut), {{0, cut}, {cut, Text.size() - cut}}});
    // A second response from the first byte after half the file: the bytes seen are passed over.
    cases.push_back({"again from the start", {{0, Text.size() / 2}, {0, Text.size()}}});

    for (const auto& [name, pieces] : cases) {
        SCOPED_TRACE(name);
        testsupport::LogCapture log;
        const auto store = std::make_shared<Store>("TimingData");
        TopicStream stream(store, false, 1);
        for (const auto& [offset, length] : pieces)
            ASSERT_TRUE(stream.Receive(static_cast<int64_t>(offset), std::string_view(Text).substr(offset, length)));
        EXPECT_EQ(stream.Received(), static_cast<int64_t>(Text.size()));
        stream.Finish();
        Settle(stream);
        EXPECT_EQ(Entries(*store), expectedEntries);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "TimingData line 4: "), 1);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "TimingData: 1 of 5 lines did not read"), 1);
    }
}

TEST(TopicStream, APieceBeyondWhatCameIsRefusedAndADroppedFileLeavesNothing) {
    const auto store = std::make_shared<Store>("TimingData");
    TopicStream stream(store, false, 1);
    const std::string_view text = Text;
    ASSERT_TRUE(stream.Receive(0, text.substr(0, 120)));
    EXPECT_FALSE(stream.Receive(121, text.substr(121)));
    EXPECT_EQ(stream.Received(), 120);
    // The first lines are stored while the file still downloads.
    while (store->Frames() < 2)
        std::this_thread::yield();
    stream.Drop();
    Settle(stream);
    EXPECT_EQ(store->Frames(), 0);
}

TEST(TopicStream, AKeyframeFileIsReadOnceWhole) {
    const auto store = std::make_shared<Store>("TimingData");
    TopicStream stream(store, true);
    const std::string text = "\xEF\xBB\xBF" R"({"Lines":{"1":{"Position":"1"}}})";
    for (std::size_t at = 0; at < text.size(); at += 5)
        ASSERT_TRUE(stream.Receive(static_cast<int64_t>(at), std::string_view(text).substr(at, 5)));
    stream.Finish();
    Settle(stream);
    ASSERT_EQ(store->Frames(), 1);
    EXPECT_EQ(store->Store().GetEntry(0).DataStr, R"({"Lines":{"1":{"Position":"1"}}})");
}

} // namespace
