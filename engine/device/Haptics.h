#pragma once
#include <map>
#include <string_view>

namespace engine {

// The phone's haptic feedback. The desktop has none: each pattern is logged and counted so that
// tests and state dumps can see it. Patterns are the game's own numbers (an enumeration's value).
class Haptics {
public:
    // Logs "Haptic <name> (<pattern>)", or "Haptic <pattern>" without a name.
    static void Play(int pattern, std::string_view name = {});
    static int Count(int pattern);
    static int TotalCount();
    // The last pattern played; -1 before any.
    static int LastPattern();
    // Counts by pattern; cleared on Application::Reset.
    static const std::map<int, int>& Counts();
};

}  // namespace engine
