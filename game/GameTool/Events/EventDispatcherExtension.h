#pragma once
#include <any>
#include <type_traits>

#include "GameTool/Events/EventDispatcher.h"

// The event bus as used from a component: `RegisterListener(this, EventID::Victory, &Door::OnVictory)`,
// `RemoveListener(this, EventID::Victory, &Door::OnVictory)`, `PostEvent(this, EventID::Victory)`.
namespace GameTool {

// A member function of the component (bound to it), or any function object owned by it.
// Returns the registered callback; keep it to remove a function object later.
template <class T, class F>
EventCallback RegisterListener(T* self, EventID id, F&& fn) {
    EventCallback callback = [&] {
        if constexpr (std::is_member_function_pointer_v<std::decay_t<F>>)
            return EventCallback::Bind(self, fn);
        else
            return EventCallback::Of(self, EventCallback::Fn(std::forward<F>(fn)));
    }();
    EventDispatcher::RegisterListener(id, callback);
    return callback;
}

// Removes one registration of that member function of the component.
template <class T, class M>
    requires std::is_member_function_pointer_v<M>
void RemoveListener(T* self, EventID id, M method) {
    EventDispatcher::RemoveListener(id, EventCallback::Bind(self, method));
}

inline void RemoveListener(engine::Component*, EventID id, const EventCallback& callback) {
    EventDispatcher::RemoveListener(id, callback);
}

// Removes every listener of the event, whoever registered it.
inline void RemoveListener(engine::Component*, EventID id) { EventDispatcher::RemoveListener(id); }

inline void PostEvent(engine::Component* sender, EventID id, const std::any& param = {}) {
    EventDispatcher::PostEvent(id, sender, param);
}

}  // namespace GameTool
