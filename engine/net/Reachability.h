#pragma once
#include <optional>

namespace engine {

// Whether the device has a network: a non-loopback interface is up. The "offline" setting
// (--offline) and SetOverride force an answer (scripts switch the network on and off with it).
class Reachability {
public:
    static bool IsReachable();
    // Forces the answer until cleared (ClearOverride) or the engine is reset.
    static void SetOverride(bool reachable);
    static void ClearOverride();
    static std::optional<bool> Override();
};

}  // namespace engine
