/*
 * Keeps a list of callbacks grouped by event type and, for each pointer event, invokes the entries
 * of the matching type.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

int EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> callback,
                              const Ref<Object>& owner) {
    // When several entries share a type, the first takes the new listener, though Fire invokes
    // them all.
    for (auto& entry : triggers)
        if (entry.eventID == type) return entry.callback.AddListener(std::move(callback), owner);
    triggers.push_back({type, {}});
    return triggers.back().callback.AddListener(std::move(callback), owner);
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // Indexes, not iterators: a callback may add entries.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

}  // namespace engine
