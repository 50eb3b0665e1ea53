#include "feed/library/SideTask.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using StreamLibrary::SideTask;

// Waits for what the side thread brings about; the bound only ends a broken run.
template <class F> bool Eventually(F condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

// Whichever thread takes it, each task runs once and its effects are seen when Finish returns.
TEST(SideTask, EachTaskRunsOnceAndIsDoneWhenFinishReturns) {
    SideTask side;
    int runs = 0; // written by the task, read here only after Finish
    for (int i = 0; i < 500; ++i) {
        side.Start([&] { ++runs; });
        if (i % 2) std::this_thread::yield(); // gives the side thread a chance to take it
        side.Finish();
        ASSERT_EQ(runs, i + 1);
    }
}

// A task the side thread has begun is waited for, not run again here.
TEST(SideTask, FinishWaitsForTheTaskTheSideThreadRuns) {
    SideTask side;
    std::atomic<bool> begun = false;
    std::atomic<bool> release = false;
    std::atomic<int> runs = 0;
    std::thread::id ranOn;
    side.Start([&] {
        ranOn = std::this_thread::get_id();
        begun = true;
        while (!release)
            std::this_thread::yield();
        ++runs;
    });
    ASSERT_TRUE(Eventually([&] { return begun.load(); }));
    release = true;
    side.Finish();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(SideTask, EndsWithoutATaskAndAfterOne) {
    { SideTask unused; }
    SideTask used;
    used.Start([] {});
    used.Finish();
}

} // namespace
