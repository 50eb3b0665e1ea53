#include "feed/library/OrderedPipeline.h"
#include "feed/library/ThreadScratch.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using StreamLibrary::RunInOrder;
using StreamLibrary::WorkerPool;

// Items finish in order, each after it was prepared, and the weight prepared ahead of the item
// being finished never passes the budget (beyond that one item).
TEST(OrderedPipeline, FinishesInOrderWithinTheBudget) {
    WorkerPool pool(3);
    const std::vector<std::size_t> weights = {5, 1, 7, 2, 2, 9, 1, 1, 3, 4, 6, 2};
    constexpr std::size_t Budget = 10;
    std::vector<std::atomic<bool>> prepared(weights.size());
    std::atomic<std::size_t> inFlight = 0;
    std::atomic<std::size_t> mostInFlight = 0;
    std::vector<std::size_t> finished;
    RunInOrder(
        pool, weights, Budget,
        [&](std::size_t i) {
            const std::size_t now = inFlight += weights[i];
            std::size_t most = mostInFlight;
            while (now > most && !mostInFlight.compare_exchange_weak(most, now)) {
            }
            prepared[i] = true;
        },
        [&](std::size_t i) {
            EXPECT_TRUE(prepared[i]) << i;
            finished.push_back(i);
            inFlight -= weights[i];
            return true;
        });
    std::vector<std::size_t> expected(weights.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = i;
    EXPECT_EQ(finished, expected);
    EXPECT_LE(mostInFlight, Budget + *std::max_element(weights.begin(), weights.end()));
}

// A finish that answers false stops the run: later items that nobody took are never prepared.
// Without threads the calling thread prepares every item itself.
TEST(OrderedPipeline, StopsWhenAFinishSaysSoAndRunsWithoutThreads) {
    for (std::size_t threads : {0u, 2u}) {
        WorkerPool pool(threads);
        const std::vector<std::size_t> weights(100, 1);
        std::mutex mutex;
        std::vector<std::size_t> preparedItems;
        std::size_t finishedCount = 0;
        RunInOrder(
            pool, weights, 4,
            [&](std::size_t i) {
                std::lock_guard guard(mutex);
                preparedItems.push_back(i);
            },
            [&](std::size_t i) {
                ++finishedCount;
                return i < 9;
            });
        EXPECT_EQ(finishedCount, 10u) << threads;
        std::lock_guard guard(mutex);
        // At most the budget's worth was taken past the last finished item.
        EXPECT_LE(*std::max_element(preparedItems.begin(), preparedItems.end()), 9u + 4u) << threads;
    }
}

// Items found as the run goes are found in order, one at a time, no further ahead than the budget
// lets them be taken (past the item being finished), and the run ends where they end: at the first
// item that is not there, or after `most` of them.
TEST(OrderedPipeline, FindsItemsOnlyAsTheBudgetTakesThem) {
    struct Case {
        std::size_t items;
        std::size_t most;
        std::size_t expected;
    };
    for (const Case& run : {Case{40, 41, 40}, Case{40, 25, 25}, Case{0, 5, 0}, Case{1, 1, 1}}) {
        WorkerPool pool(3);
        constexpr std::size_t Budget = 4; // items of weight 1
        std::atomic<std::size_t> finished = 0;
        std::size_t found = 0;
        std::size_t furthestAhead = 0;
        std::vector<std::size_t> done;
        RunInOrder(
            pool, run.most,
            [&](std::size_t i) -> std::optional<std::size_t> {
                EXPECT_EQ(i, found) << "found out of order";
                if (i >= run.items) return std::nullopt;
                ++found;
                furthestAhead = std::max(furthestAhead, i - std::min(i, finished.load()));
                return 1;
            },
            Budget, [](std::size_t) {},
            [&](std::size_t i) {
                done.push_back(i);
                finished = i + 1;
                return true;
            });
        EXPECT_EQ(done.size(), run.expected) << run.items << " items, most " << run.most;
        for (std::size_t i = 0; i < done.size(); ++i)
            EXPECT_EQ(done[i], i);
        // Budget items may be in flight beyond the one finishing, and one more found but not taken.
        EXPECT_LE(furthestAhead, Budget + 1) << run.items;
    }
}

// A worker that ran pieces releases its buffers once no job is left, and the end of a load waits
// for that; the caller's buffers stay.
std::atomic<int> releasedOnWorkers = 0;
thread_local bool holdsBuffer = false;
std::thread::id testThread;

TEST(OrderedPipeline, WorkersReleaseTheirBuffersWhenIdle) {
    static const bool registered = StreamLibrary::ThreadScratch::Add([] {
        if (std::this_thread::get_id() == testThread) ADD_FAILURE() << "released on the caller";
        if (std::exchange(holdsBuffer, false)) ++releasedOnWorkers;
    });
    ASSERT_TRUE(registered);
    testThread = std::this_thread::get_id();
    WorkerPool pool(2);
    const std::vector<std::size_t> weights(50, 1);
    std::atomic<int> onWorkers = 0;
    RunInOrder(
        pool, weights, 8,
        [&](std::size_t) {
            if (std::this_thread::get_id() == testThread) {
                // The caller leaves work to the workers until one has taken some.
                onWorkers.wait(0);
            } else if (!std::exchange(holdsBuffer, true)) {
                ++onWorkers;
                onWorkers.notify_all();
            }
        },
        [](std::size_t) { return true; });
    ASSERT_GT(onWorkers, 0);
    pool.ReleaseBuffers();
    EXPECT_EQ(releasedOnWorkers, onWorkers);
}

} // namespace
