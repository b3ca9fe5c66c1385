/*
 * Counts and logs haptic requests without driving any motor. All calls share one lazily built
 * static state, and building it also registers the reset hook and the "haptics" state dump
 * section, so neither exists before the first use.
 */
#include "engine/device/Haptics.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"

namespace engine {
namespace {
struct HapticsState {
    std::map<int, int> counts;
    int total = 0;
    int last = -1;
};

HapticsState& S() {
    static HapticsState s = [] {
        // The hook assigns into the same static object, so a reference obtained from Counts()
        // stays valid after a reset and sees an empty map.
        Application::AddResetHook([] { S() = {}; });
        StateDump::AddSection("haptics", [] {
            nlohmann::ordered_json j;
            j["played"] = Haptics::TotalCount();
            j["last"] = Haptics::LastPattern();
            return j;
        });
        return HapticsState{};
    }();
    return s;
}
}  // namespace

void Haptics::Play(int pattern, std::string_view name) {
    auto& s = S();
    s.counts[pattern] += 1;
    s.total += 1;
    s.last = pattern;
    std::string text = "Haptic ";
    text += name.empty() ? std::to_string(pattern) : std::string(name) + " (" + std::to_string(pattern) + ")";
    Log::Debug(text);
}

int Haptics::Count(int pattern) {
    auto& counts = S().counts;
    // Looks up without inserting: operator[] would add a zero entry for a pattern that was never
    // played, and Counts() would then list it.
    auto it = counts.find(pattern);
    return it == counts.end() ? 0 : it->second;
}

int Haptics::TotalCount() { return S().total; }
int Haptics::LastPattern() { return S().last; }
const std::map<int, int>& Haptics::Counts() { return S().counts; }

}  // namespace engine
