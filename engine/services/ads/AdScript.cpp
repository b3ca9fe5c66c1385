/*
 * Keeps one process-wide script of ad answers and resolves it for each lookup. SetMode lays down a
 * fresh baseline, which SetDefault and SetForUnit then refine, so calling it last discards their
 * changes.
 */
#include "engine/services/ads/AdScript.h"

#include <map>
#include <set>

#include "engine/core/ResetState.h"

namespace engine {
namespace {

struct State {
    AdAnswer fallback;
    std::map<std::string, AdAnswer> byUnit;
    std::set<AdFormat> unfilled;  // formats the mode gives no fill
    float rewardedCountdown = 5;
};

State& Shared() { return ResetState<State>(); }

}  // namespace

bool AdScript::SetMode(const std::string& mode) {
    AdAnswer answer;
    // A default AdAnswer already fills and earns, so this mode changes nothing.
    if (mode == "fill") {
    } else if (mode == "nofill") {
        answer.fill = false;
    } else if (mode == "decline") {
        answer.earn = false;
    } else if (mode != "asked") {
        return false;
    }
    // Unknown modes have returned by now, so a mistyped mode leaves the current script as it was.
    Shared().fallback = answer;
    Shared().byUnit.clear();
    Shared().unfilled.clear();
    if (mode == "asked") Shared().unfilled = {AdFormat::Interstitial, AdFormat::AppOpen};
    return true;
}

// The unfilled formats stay in force: after "asked", a new default that fills still leaves
// interstitials without fill.
void AdScript::SetDefault(const AdAnswer& answer) { Shared().fallback = answer; }
void AdScript::SetForUnit(const std::string& unitId, const AdAnswer& answer) { Shared().byUnit[unitId] = answer; }

AdAnswer AdScript::For(AdFormat format, const std::string& unitId) {
    // A unit with its own answer skips the format refusal.
    if (Shared().byUnit.count(unitId) || !Shared().unfilled.count(format)) return For(unitId);
    AdAnswer answer = Shared().fallback;
    answer.fill = false;
    answer.error = "No fill (full-screen ads come only when a player asks for one)";
    return answer;
}

AdAnswer AdScript::For(const std::string& unitId) {
    auto& byUnit = Shared().byUnit;
    auto it = byUnit.find(unitId);
    return it == byUnit.end() ? Shared().fallback : it->second;
}

float AdScript::RewardedCountdown() { return Shared().rewardedCountdown; }
void AdScript::SetRewardedCountdown(float seconds) { Shared().rewardedCountdown = seconds; }

}  // namespace engine
