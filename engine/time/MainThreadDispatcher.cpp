/*
 * Collects actions in one shared queue under a mutex, and Drain runs them in the order they were
 * queued. They run without the lock held, so an action may itself call Enqueue, Pending or Clear.
 */
#include "engine/time/MainThreadDispatcher.h"

#include <deque>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct Entry {
    // Tells an action queued without an owner from one whose owner is gone, as both have a null
    // owner.
    bool hasOwner = false;
    Ref<Object> owner;
    std::function<void()> action;
};
struct DispatchState {
    std::mutex mutex;
    std::deque<Entry> queue;
};
DispatchState& S() {
    static DispatchState s;
    return s;
}
}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(S().mutex);
    S().queue.push_back({false, {}, std::move(action)});
}

void MainThreadDispatcher::Enqueue(const Ref<Object>& owner, std::function<void()> action) {
    std::lock_guard lock(S().mutex);
    S().queue.push_back({true, owner, std::move(action)});
}

void MainThreadDispatcher::Drain() {
    std::deque<Entry> batch;
    {
        std::lock_guard lock(S().mutex);
        // Takes the whole queue at once; from here on Pending() and Clear() do not reach these
        // entries.
        batch.swap(S().queue);
    }
    // Actions queued while draining run next frame.
    for (auto& e : batch) {
        // Checked just before each action, so an owner destroyed by an earlier action of the batch
        // counts too.
        if (e.hasOwner && e.owner == nullptr) continue;
        if (!e.action) continue;
        try {
            e.action();
        } catch (const std::exception& ex) {
            Log::Error(std::string("Main-thread action failed: ") + ex.what());
        }
    }
}

size_t MainThreadDispatcher::Pending() {
    std::lock_guard lock(S().mutex);
    return S().queue.size();
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(S().mutex);
    S().queue.clear();
}

}  // namespace engine
