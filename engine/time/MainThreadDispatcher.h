#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// A locked queue of actions posted from any thread and run on the main thread, once per frame
// (after input). An action given an owner is dropped when the owner has been destroyed.
class MainThreadDispatcher {
public:
    static void Enqueue(std::function<void()> action);
    static void Enqueue(const Ref<Object>& owner, std::function<void()> action);
    static void Drain();
    static size_t Pending();
    static void Clear();
};

}  // namespace engine
