#pragma once
#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "GameTool/Events/EventCallback.h"
#include "GameTool/Events/EventID.h"

namespace GameTool {

// The process-wide event bus: a post runs every listener of the event at once, on the poster's
// thread, in registration order. Main thread only; it has no lock.
//
// During a post, listeners registered by the post's own listeners wait for the next post, and
// listeners removed one by one do not run any more. Dropping the whole event goes on over the
// list the post started with. A listener that throws, or whose owner has been destroyed, is
// logged, removed (that registration only) and the post goes on.
class EventDispatcher {
public:
    static void RegisterListener(EventID id, EventCallback callback);
    static void PostEvent(EventID id, engine::Component* sender, const std::any& param = {});
    // Removes the first registration equal to the callback.
    static void RemoveListener(EventID id, const EventCallback& callback);
    // Removes every listener of the event.
    static void RemoveListener(EventID id);
    // Drops listeners whose owner has been destroyed.
    static void RemoveRedundancies();
    static void ClearAllListener();

    static size_t ListenerCount(EventID id);
    static bool HasListeners(EventID id) { return ListenerCount(id) > 0; }

private:
    struct Entry {
        uint64_t serial;
        EventCallback callback;
    };
    using List = std::vector<Entry>;

    static std::map<EventID, std::shared_ptr<List>>& Store();
    static void RemoveEntry(EventID id, const std::shared_ptr<List>& list, uint64_t serial);
};

}  // namespace GameTool
