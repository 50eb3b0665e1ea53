#include "feed/library/OrderedPipeline.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace StreamLibrary {

namespace {

using NextItem = std::function<std::optional<std::size_t>(std::size_t)>;

class OrderedRun final : public WorkerPool::Job {
public:
    OrderedRun(std::size_t most, const NextItem& next, std::size_t budget,
               const std::function<void(std::size_t)>& prepare)
        : find_(next)
        , most_(most)
        , budget_(budget)
        , prepare_(prepare) {
        weights_.reserve(most);
        prepared_.reserve(most);
    }

    bool RunPiece() noexcept override { return TakeAndPrepare(false); }

    // Prepares item `index` itself when nobody took it, else waits until it is prepared; false
    // when there is no such item.
    bool AwaitPrepared(std::size_t index) {
        if (TakeAndPrepare(true)) return true;
        std::unique_lock lock(mutex_);
        preparedOne_.wait(lock, [&] { return index < prepared_.size() ? bool(prepared_[index]) : ended_; });
        return index < prepared_.size();
    }

    void Finished(std::size_t index) {
        std::lock_guard guard(mutex_);
        inFlight_ -= weights_[index];
        finished_ = index + 1;
    }

    // Nothing more is taken; pieces in progress still end.
    void Stop() {
        std::lock_guard guard(mutex_);
        stopped_ = true;
    }

private:
    // Item next_ is known (found now if need be); false when there are no more. Lock held.
    bool FindNext() {
        if (next_ < weights_.size()) return true;
        if (ended_ || weights_.size() == most_) {
            ended_ = true;
            return false;
        }
        const std::optional<std::size_t> weight = find_(next_);
        if (!weight) {
            ended_ = true;
            return false;
        }
        weights_.push_back(*weight); // within the room reserved
        prepared_.push_back(false);
        return true;
    }

    // Takes the next item when allowed; the owner may only take the item it waits for.
    bool TakeAndPrepare(bool owner) {
        std::size_t index = 0;
        {
            std::lock_guard guard(mutex_);
            if (stopped_) return false;
            const bool isNextToFinish = next_ == finished_;
            if (owner && !isNextToFinish) return false;
            if (!FindNext()) {
                if (owner) preparedOne_.notify_all();
                return false;
            }
            if (!isNextToFinish && inFlight_ + weights_[next_] > budget_) return false;
            index = next_++;
            inFlight_ += weights_[index];
        }
        prepare_(index);
        {
            std::lock_guard guard(mutex_);
            prepared_[index] = true;
        }
        preparedOne_.notify_all();
        return true;
    }

    const NextItem& find_;
    const std::size_t most_;
    const std::size_t budget_;
    const std::function<void(std::size_t)>& prepare_;
    std::mutex mutex_;
    std::condition_variable preparedOne_;
    std::vector<std::size_t> weights_; // of the items found so far
    std::vector<char> prepared_;
    bool ended_ = false;       // no items after those found
    std::size_t next_ = 0;     // the next item to take
    std::size_t finished_ = 0; // items finished so far
    std::size_t inFlight_ = 0; // weight taken but not finished
    bool stopped_ = false;
};

} // namespace

void RunInOrder(WorkerPool& pool, std::size_t most, const NextItem& next, std::size_t budget,
                const std::function<void(std::size_t)>& prepare,
                const std::function<bool(std::size_t)>& finish) {
    OrderedRun run(most, next, budget, prepare);
    pool.Join(run);
    struct Leaving {
        WorkerPool& pool;
        OrderedRun& run;
        ~Leaving() {
            run.Stop();
            pool.Leave(run); // waits for the pieces in progress
        }
    } leaving{pool, run};
    for (std::size_t i = 0; run.AwaitPrepared(i); ++i) {
        if (!finish(i)) return;
        run.Finished(i);
        pool.Wake();
    }
}

void RunInOrder(WorkerPool& pool, std::span<const std::size_t> weights, std::size_t budget,
                const std::function<void(std::size_t)>& prepare,
                const std::function<bool(std::size_t)>& finish) {
    const NextItem next = [&](std::size_t i) { return std::optional<std::size_t>(weights[i]); };
    RunInOrder(pool, weights.size(), next, budget, prepare, finish);
}

} // namespace StreamLibrary
