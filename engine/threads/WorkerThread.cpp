/*
 * Runs tasks one at a time on a background thread. mutex_ guards the queue, busy_ and stopping_;
 * wake_ rouses the thread for a task or a stop, and idle_ rouses WaitIdle callers. stopping_ is
 * never reset, so a stopped worker takes no more tasks.
 */
#include "engine/threads/WorkerThread.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

// thread_ is declared last in the class, so the members Run() uses exist before the thread starts.
WorkerThread::WorkerThread(std::string name) : name_(std::move(name)), thread_([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    Stop();
    if (thread_.joinable()) thread_.detach();  // destroyed from its own task: it ends on its own
}

void WorkerThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    // A task cannot join its own thread.
    if (thread_.joinable() && !IsWorkerThread()) thread_.join();
}

void WorkerThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerThread::WaitIdle() {
    // Waiting here on the worker would block the very task that must return before busy_ clears.
    if (IsWorkerThread()) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (tasks_.empty() && !busy_) || stopping_; });
}

void WorkerThread::Run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) break;
            task = std::move(tasks_.front());
            tasks_.pop_front();
            // Set under the same lock as the removal, so WaitIdle cannot take an empty queue for
            // idle while this task is pending.
            busy_ = true;
        }
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error("Task on the " + name_ + " thread failed: " + e.what());
        } catch (...) {
            Log::Error("Task on the " + name_ + " thread failed");
        }
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        idle_.notify_all();
    }
    // Releases WaitIdle callers when the stop arrives between tasks.
    idle_.notify_all();
}

}  // namespace engine
