#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// A list of listeners a widget calls (a button's click, a slider's new value). A listener added
// with an owner is called only while the owner lives and is dropped once it has been destroyed,
// so a screen that goes away never hears from the widgets it listened to. Listeners added or
// removed while the event runs take effect from the next call. A listener that throws is logged
// and the others still run.
template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Callback callback, const Ref<Object>& owner = {}) {
        if (!callback) return 0;
        listeners_.push_back({++lastId_, std::move(callback), owner.TokenPtr(), owner.TokenPtr() != nullptr});
        return lastId_;
    }
    void RemoveListener(int id) { std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; }); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Listeners that can still be called (those of destroyed owners do not count).
    int ListenerCount() const {
        int n = 0;
        for (auto& l : listeners_) n += l.Live() ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return !l.Live(); });
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (!l.Live()) continue;
            try {
                l.callback(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("A UI event listener failed: ") + e.what());
            }
        }
    }

private:
    struct Listener {
        int id;
        Callback callback;
        std::shared_ptr<LifeToken> owner;
        bool owned;
        bool Live() const { return !owned || (owner && owner->alive); }
    };

    std::vector<Listener> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
