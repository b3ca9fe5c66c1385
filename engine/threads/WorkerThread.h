#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// One background thread that runs posted tasks in order. Destroying it finishes the task that is
// running, drops the ones still queued and joins the thread. A task that throws is logged.
class WorkerThread {
public:
    explicit WorkerThread(std::string name = "worker");
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Ignored once the worker is stopping.
    void Post(std::function<void()> task);
    // Finishes the running task, drops the queued ones and joins the thread. The running task may
    // still post (ignored) while this waits. Called by the destructor too.
    void Stop();
    // Blocks until every task posted so far has run (tests and shutdown).
    void WaitIdle();
    bool IsWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void Run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
