#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Every live instance of a kind, in creation order. Instances add themselves when constructed;
// destroyed ones drop out the next time the list is read.
template <class T>
class InstanceList {
public:
    static void Add(T* instance) { Items().emplace_back(instance); }

    // The live instances, oldest first.
    static std::vector<T*> Alive() {
        auto& items = Items();
        std::erase_if(items, [](const Ref<T>& r) { return r == nullptr; });
        std::vector<T*> out;
        out.reserve(items.size());
        for (auto& r : items) out.push_back(r.Get());
        return out;
    }

private:
    static std::vector<Ref<T>>& Items() {
        static std::vector<Ref<T>> items;
        return items;
    }
};

}  // namespace engine
