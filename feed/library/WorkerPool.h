// Threads that help with divisible work: an owner joins a job to the pool, drives it itself, and the
// pool's threads run pieces of it meanwhile. One shared pool serves every store, so loads running
// side by side share the machine's cores instead of each starting its own threads.
//
// Threads: Join, Leave and Wake may be called from any thread, the pool's own included (a piece
// may run a job of its own); RunPiece runs on the pool's threads, concurrently with the owner.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace StreamLibrary {

class WorkerPool {
public:
    class Job {
    public:
        // Runs one free piece and answers true, or answers false when none is free now. Never throws.
        virtual bool RunPiece() noexcept = 0;

    protected:
        ~Job() = default;
    };

    // One thread per core beyond the caller's, started on first use.
    static WorkerPool& Shared();

    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    std::size_t Threads() const noexcept { return threads_.size(); }

    // From Join until Leave the pool's threads call job.RunPiece(); Leave waits for calls in progress.
    void Join(Job& job);
    void Leave(Job& job);
    // Pieces of some job became free: idle threads look again.
    void Wake();
    // Once no job is left, waits until the threads have released the buffers their pieces left
    // (ThreadScratch.h), then hands the freed memory back to the system: the end of a load.
    void ReleaseBuffers();
    // The same without waiting: the pool's last thread to release its buffers hands the memory back.
    void ReleaseBuffersLater();

private:
    struct Joined {
        Job* job = nullptr;
        int calls = 0;
        bool leaving = false;
    };

    void Work(std::stop_token stop);
    // Runs one piece of any joined job; lock held on entry and exit.
    bool RunAnyPiece(std::unique_lock<std::mutex>& lock);
    Joined* Find(Job& job); // lock held

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable left_;
    std::condition_variable released_;
    std::size_t holding_ = 0; // threads holding buffers of finished pieces
    bool returnLater_ = false; // freed memory goes back once no thread holds buffers
    std::vector<Joined> jobs_;
    std::uint64_t generation_ = 0; // bumped whenever pieces may have become free
    std::vector<std::jthread> threads_;
};

} // namespace StreamLibrary
