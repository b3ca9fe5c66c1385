/*
 * Keeps one static map from event to a shared list of listeners in registration order. Every
 * registration gets a serial number, and a post walks a snapshot of those serials, finding each
 * entry again in a list that the listeners may be changing. Removing the last listener also
 * removes the event's list, so posting to it then takes the path for no listeners.
 */
#include "GameTool/Events/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace GameTool {
namespace {
// Serials are not reused, so a listener removed and registered again during a post counts as new
// and waits for the next one.
uint64_t NextSerial() {
    static uint64_t next = 1;
    return next++;
}

std::string Name(EventID id) { return engine::EnumName(id); }

// Nobody listening is routine (a screen posts before its listeners exist): a debug line, not a problem.
void WarnNoListener(EventID id) {
    engine::Log::Debug("RemoveListener, event : " + Name(id) + ", no listener found");
}
}  // namespace

std::map<EventID, std::shared_ptr<EventDispatcher::List>>& EventDispatcher::Store() {
    static std::map<EventID, std::shared_ptr<List>> store;
    // Listeners of a reset engine belong to objects that no longer exist.
    static int resetHook = engine::Application::AddResetHook([] { store.clear(); });
    (void)resetHook;
    return store;
}

// Duplicates are accepted: a callback registered twice runs twice per post and needs two removals.
void EventDispatcher::RegisterListener(EventID id, EventCallback callback) {
    auto& list = Store()[id];
    if (!list) list = std::make_shared<List>();
    list->push_back({NextSerial(), std::move(callback)});
}

void EventDispatcher::RemoveEntry(EventID id, const std::shared_ptr<List>& list, uint64_t serial) {
    auto it = std::find_if(list->begin(), list->end(), [&](const Entry& e) { return e.serial == serial; });
    if (it != list->end()) list->erase(it);
    auto& store = Store();
    // The event may have been dropped and registered anew during the post. The store's entry goes
    // only if it still holds this same list, so the newer listeners stay.
    if (auto live = store.find(id); live != store.end() && live->second == list && list->empty()) store.erase(live);
}

void EventDispatcher::PostEvent(EventID id, engine::Component* sender, const std::any& param) {
    auto& store = Store();
    auto found = store.find(id);
    if (found == store.end()) {
        engine::Log::Debug("PostEvent, event : " + Name(id) + ", no listener for this event");
        return;
    }
    // Hold the list: dropping the whole event during the post leaves this post's list intact.
    std::shared_ptr<List> list = found->second;
    // Iterators would not survive a listener that adds or removes entries. With serials 4, 5 and
    // 6, if 4 removes 5 and registers 7, this post runs 4 and 6 only.
    std::vector<uint64_t> serials;
    serials.reserve(list->size());
    for (const Entry& e : *list) serials.push_back(e.serial);

    for (uint64_t serial : serials) {
        auto it = std::find_if(list->begin(), list->end(), [&](const Entry& e) { return e.serial == serial; });
        if (it == list->end()) continue;  // removed by an earlier listener of this post
        EventCallback callback = it->callback;  // the call may remove its own entry
        try {
            // Thrown here to share the handling below: the registration is logged and removed, and
            // the loop goes on.
            if (callback.OwnerGone()) throw engine::NullReferenceError("the listener's owner has been destroyed");
            callback.Invoke(sender, param);
        } catch (const std::exception& e) {
            engine::Log::Warning("Error when PostEvent : " + Name(id) + ", message : " + e.what());
            RemoveEntry(id, list, serial);
        } catch (...) {
            engine::Log::Warning("Error when PostEvent : " + Name(id) + ", message : unknown exception");
            RemoveEntry(id, list, serial);
        }
    }
}

void EventDispatcher::RemoveListener(EventID id, const EventCallback& callback) {
    auto& store = Store();
    auto found = store.find(id);
    if (found == store.end()) {
        WarnNoListener(id);
        return;
    }
    List& list = *found->second;
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.callback == callback; });
    // Returns without a log line: the event has listeners, just not this one.
    if (it == list.end()) return;
    list.erase(it);
    // A post in progress holds its own shared_ptr, so erasing the list here does not free it under
    // that loop.
    if (list.empty()) store.erase(found);
}

// Drops only the store's reference; a running post still calls the rest of its list.
void EventDispatcher::RemoveListener(EventID id) {
    if (Store().erase(id) == 0) WarnNoListener(id);
}

void EventDispatcher::RemoveRedundancies() {
    auto& store = Store();
    for (auto it = store.begin(); it != store.end();) {
        // Also drops callbacks that have no function. This edits the list in place, so a running
        // post skips what was removed.
        std::erase_if(*it->second, [](const Entry& e) { return e.callback.IsEmpty() || e.callback.OwnerGone(); });
        it = it->second->empty() ? store.erase(it) : std::next(it);
    }
}

void EventDispatcher::ClearAllListener() { Store().clear(); }

// Counts registrations, including those whose owner is gone until a post or RemoveRedundancies
// drops them.
size_t EventDispatcher::ListenerCount(EventID id) {
    auto& store = Store();
    auto found = store.find(id);
    return found == store.end() ? 0 : found->second->size();
}

}  // namespace GameTool
