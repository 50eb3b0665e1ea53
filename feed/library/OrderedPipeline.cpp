#include "feed/library/OrderedPipeline.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace StreamLibrary {

namespace {

class OrderedRun final : public WorkerPool::Job {
public:
    OrderedRun(std::span<const std::size_t> weights, std::size_t budget,
               const std::function<void(std::size_t)>& prepare)
        : weights_(weights)
        , budget_(budget)
        , prepare_(prepare)
        , prepared_(weights.size(), false) {}

    bool RunPiece() noexcept override { return TakeAndPrepare(false); }

    // Prepares item `index` itself when nobody took it, else waits until it is prepared.
    void AwaitPrepared(std::size_t index) {
        if (TakeAndPrepare(true)) return;
        std::unique_lock lock(mutex_);
        preparedOne_.wait(lock, [&] { return prepared_[index]; });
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
    // Takes the next item when allowed; the owner may only take the item it waits for.
    bool TakeAndPrepare(bool owner) {
        std::size_t index = 0;
        {
            std::lock_guard guard(mutex_);
            if (stopped_ || next_ >= weights_.size()) return false;
            const bool isNextToFinish = next_ == finished_;
            if (owner && !isNextToFinish) return false;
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

    std::span<const std::size_t> weights_;
    const std::size_t budget_;
    const std::function<void(std::size_t)>& prepare_;
    std::mutex mutex_;
    std::condition_variable preparedOne_;
    std::vector<bool> prepared_;
    std::size_t next_ = 0;     // the next item to take
    std::size_t finished_ = 0; // items finished so far
    std::size_t inFlight_ = 0; // weight taken but not finished
    bool stopped_ = false;
};

} // namespace

void RunInOrder(WorkerPool& pool, std::span<const std::size_t> weights, std::size_t budget,
                const std::function<void(std::size_t)>& prepare,
                const std::function<bool(std::size_t)>& finish) {
    OrderedRun run(weights, budget, prepare);
    pool.Join(run);
    struct Leaving {
        WorkerPool& pool;
        OrderedRun& run;
        ~Leaving() {
            run.Stop();
            pool.Leave(run); // waits for the pieces in progress
        }
    } leaving{pool, run};
    for (std::size_t i = 0; i < weights.size(); ++i) {
        run.AwaitPrepared(i);
        if (!finish(i)) return;
        run.Finished(i);
        pool.Wake();
    }
}

} // namespace StreamLibrary
