/*
 * Checks that a worker runs its tasks in order on its own thread, logs a task that throws and
 * drops its queue on destruction, and that log captures can be read or ended while other threads
 * log. The tests meet the threads through WaitIdle, joins and atomic flags.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/threads/WorkerThread.h"

TEST(WorkerThread, RunsTasksInOrderOffTheCallingThreadAndLogsFailures) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    std::vector<int> order;
    std::thread::id ran;
    {
        engine::WorkerThread worker("test");
        for (int i = 0; i < 5; ++i) worker.Post([&, i] { order.push_back(i); });
        worker.Post([] { throw std::runtime_error("boom"); });
        worker.Post([&] { ran = std::this_thread::get_id(); });
        // order and ran are plain variables written on the worker, so they may be read only after
        // WaitIdle.
        worker.WaitIdle();
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_NE(ran, std::this_thread::get_id());
        EXPECT_TRUE(log.Contains("Task on the test thread failed: boom"));
    }
}

TEST(WorkerThread, DestroyingDropsQueuedTasksAfterTheRunningOne) {
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    std::thread releaser;
    {
        engine::WorkerThread worker;
        worker.Post([&] {
            started = true;
            while (!release) std::this_thread::yield();
            ++ran;
        });
        // Each of these would add 10, so a final count of 1 shows that none of them ran.
        for (int i = 0; i < 3; ++i) worker.Post([&] { ran += 10; });
        while (!started) std::this_thread::yield();
        // The worker's destructor waits for the spinning task, so another thread has to release
        // it, and the pause lets the destruction begin first.
        releaser = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release = true;
        });
    }  // joins: the running task finishes, the queued ones are dropped
    releaser.join();
    EXPECT_EQ(ran.load(), 1);
}

TEST(LogCapture, CollectsLinesFromSeveralThreads) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) engine::Log::Info("line from a thread");
        });
    for (int i = 0; i < 500; ++i) log.Count(engine::LogLevel::Info);  // reads while lines arrive
    for (auto& t : threads) t.join();
    // 4 threads times 500 lines, counted once all of them have been joined.
    EXPECT_EQ(log.CountContaining("line from a thread"), 2000);
}

TEST(LogCapture, MayEndWhileAnotherThreadLogs) {
    engine::Log::SetEcho(false);
    std::atomic<bool> stop{false};
    std::thread logger([&] {
        while (!stop) engine::Log::Info("busy");
    });
    for (int i = 0; i < 3000; ++i) {
        engine::LogCapture log;
        log.Count(engine::LogLevel::Info);
    }
    stop = true;
    logger.join();
}
