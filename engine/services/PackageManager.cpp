/*
 * Answers launch-intent queries from a set of package names and an error text, both filled by the
 * setters.
 */
#include "engine/services/PackageManager.h"

#include <set>

#include "engine/core/Application.h"
#include "engine/core/ResetState.h"

namespace engine {
namespace {

struct State {
    std::set<std::string> installed;
    std::string error;
};

State& Shared() { return ResetState<State>(); }

}  // namespace

std::optional<PackageManager::LaunchIntent> PackageManager::GetLaunchIntentForPackage(const std::string& package,
                                                                                      std::string* error) {
    State& state = Shared();
    // The scripted error is tested before the set, so while it is not empty even an installed
    // package yields no intent.
    if (!state.error.empty()) {
        if (error) *error = state.error;
        return std::nullopt;
    }
    // The error is left untouched here, so a caller must pass in an empty text to tell a missing
    // package from a failed query.
    if (!state.installed.count(package)) return std::nullopt;
    return LaunchIntent{package};
}

void PackageManager::SetInstalled(const std::string& package, bool installed) {
    if (installed)
        Shared().installed.insert(package);
    else
        Shared().installed.erase(package);
}

void PackageManager::SetScriptedError(const std::string& error) { Shared().error = error; }

}  // namespace engine
