/*
 * Answers whether there is a network from the first source that decides: the override, the offline
 * setting, then the system's interfaces.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/ResetState.h"

namespace engine {
namespace {

struct State {
    std::optional<bool> forced;
};

std::optional<bool>& Forced() { return ResetState<State>().forced; }

// One interface that is up, running and not loopback is enough; if the list cannot be read, the
// answer is no network.
bool InterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* it = list; it && !up; it = it->ifa_next) {
        // getifaddrs can list an interface without an address; such an entry does not count.
        if (!it->ifa_addr) continue;
        unsigned flags = it->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace

bool Reachability::IsReachable() {
    if (Forced()) return *Forced();
    if (Application::HasSetting("offline")) return false;
    return InterfaceUp();
}

void Reachability::SetOverride(bool reachable) { Forced() = reachable; }
void Reachability::ClearOverride() { Forced().reset(); }
std::optional<bool> Reachability::Override() { return Forced(); }

}  // namespace engine
