/*
 * Passes one task at a time to a thread started on first use: Work or Finish, whichever first
 * finds the state Posted under the mutex, moves the task out and is the one to run it.
 */
#include "feed/library/SideTask.h"

#include <utility>

namespace StreamLibrary {

SideTask::~SideTask() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void SideTask::Start(std::function<void()> task) {
    {
        std::lock_guard guard(mutex_);
        task_ = std::move(task);
        state_ = State::Posted;
    }
    if (!thread_.joinable())
        thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
    else
        changed_.notify_all();
}

void SideTask::Finish() {
    std::unique_lock lock(mutex_);
    if (state_ == State::Posted) {
        std::function<void()> task = std::exchange(task_, nullptr);
        state_ = State::Idle;
        lock.unlock();
        task();
        return;
    }
    changed_.wait(lock, [&] { return state_ == State::Done || state_ == State::Idle; });
    state_ = State::Idle;
}

void SideTask::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while a task is Posted, so that task runs
    // before the thread ends.
    while (changed_.wait(lock, stop, [&] { return state_ == State::Posted; })) {
        std::function<void()> task = std::exchange(task_, nullptr);
        state_ = State::Running;
        lock.unlock();
        task();
        // Destroys the task's captures before Done is announced, so none outlive the owner's
        // Finish.
        task = nullptr;
        lock.lock();
        state_ = State::Done;
        changed_.notify_all();
    }
}

} // namespace StreamLibrary
