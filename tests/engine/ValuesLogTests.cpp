/*
 * Checks how log calls travel from formatting to the installed handler. A capture object records
 * each line's type, text and context, and the tests read those records back. The handler is global
 * state that SetHandler swaps and returns, so tests that install their own put the former one
 * back. The last test swaps it while other threads are logging, and no line may be lost.
 */
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using engine::Log;
using engine::LogType;

using CapturedLog = testsupport::LogCapture;

// Its ToString result is what the tests expect to find as the context of a line.
struct Thing {
    std::string ToString() const { return "Car 44 (engine.GameObject)"; }
};

TEST(ValuesLog, LinesReachTheHandlerFormattedWithTheirLevel) {
    CapturedLog log;
    Log::Info("[{0}] Begin()", "Loader");
    Log::Warning("Error Seeking to {0}, error={1}", 12, "late");
    // With no arguments the text is not treated as a format string, so its braces come through
    // unchanged.
    Log::Error("plain {braces} stay");
    ASSERT_EQ(3u, log.lines.size());
    EXPECT_EQ(LogType::Log, log.lines[0].type);
    EXPECT_EQ("[Loader] Begin()", log.lines[0].text);
    EXPECT_EQ(LogType::Warning, log.lines[1].type);
    EXPECT_EQ("Error Seeking to 12, error=late", log.lines[1].text);
    EXPECT_EQ(LogType::Error, log.lines[2].type);
    EXPECT_EQ("plain {braces} stay", log.lines[2].text);
}

TEST(ValuesLog, ContextObjectsAndExceptionsAreDelivered) {
    CapturedLog log;
    Thing thing;
    Log::Warning(thing, "[{0}] Start()", thing);
    // A context may be passed by pointer as well as by reference, and both deliver the same text.
    Log::Info(&thing, "no args");
    Log::LogException(std::runtime_error("bad"), thing);
    ASSERT_EQ(3u, log.lines.size());
    EXPECT_EQ("[Car 44 (engine.GameObject)] Start()", log.lines[0].text);
    EXPECT_EQ("Car 44 (engine.GameObject)", log.lines[0].context);
    EXPECT_EQ("Car 44 (engine.GameObject)", log.lines[1].context);
    EXPECT_EQ(LogType::Exception, log.lines[2].type);
    EXPECT_EQ("bad", log.lines[2].text);
    // The context belongs to a single log call and must be empty again once that call has
    // returned.
    EXPECT_EQ("", Log::CurrentContext());
}

TEST(ValuesLog, MalformedFormatIsLoggedInsteadOfThrown) {
    CapturedLog log;
    EXPECT_NO_THROW(Log::Error("value {1}", 5));
    ASSERT_EQ(1u, log.lines.size());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix and leaves the wording of the error open.
    EXPECT_EQ(0u, log.lines[0].text.rfind("value {1} (format error:", 0));
}

TEST(ValuesLog, SetHandlerReturnsThePreviousHandlerAndChains) {
    std::vector<std::string> outer;
    CapturedLog inner;
    engine::LogHandler previous;
    // The lambda captures previous by reference because it is assigned only after SetHandler
    // returns. Nothing may be logged between those two moments, as the lambda would then call an
    // empty handler.
    previous = Log::SetHandler([&](LogType type, const std::string& text) {
        outer.push_back(text);
        previous(type, text);
    });
    Log::Info("once");
    // Puts the capturing handler back and receives the lambda, which still works when called
    // directly and still forwards to the capture.
    auto mine = Log::SetHandler(previous);
    mine(LogType::Log, "direct");
    ASSERT_EQ(2u, outer.size());
    EXPECT_EQ("direct", outer[1]);
    // `previous` was the capturing handler: it saw both lines too.
    ASSERT_EQ(2u, inner.lines.size());
    EXPECT_EQ("once", inner.lines[0].text);
}

TEST(ValuesLog, ManyThreadsLogWhileTheHandlerIsReplaced) {
    // Atomic because four threads log at the same time.
    std::atomic<int> seen{0};
    auto previous = Log::SetHandler([&](LogType, const std::string&) { ++seen; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i)
                Log::Info("line {0}", i);
        });
    // Each replacement adds to the same counter, so the total does not depend on which handler
    // receives a line: 4 threads times 500 lines is 2000.
    for (int i = 0; i < 50; ++i)
        Log::SetHandler([&](LogType, const std::string&) { ++seen; });
    for (auto& thread : threads)
        thread.join();
    // Restored after the threads are joined and before the function ends, since the handlers refer
    // to the local counter.
    Log::SetHandler(previous);
    EXPECT_EQ(2000, seen.load());
}

} // namespace
