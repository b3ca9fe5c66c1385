/*
 * Checks the configured package name and, if it passes, opens its market address; otherwise it
 * logs a warning.
 */
#include "Services/Api/UpdateGames.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/UrlOpener.h"

namespace Tollvar {

bool UpdateGames::IsValidPackage(const std::string& package) {
    if (package.empty()) return false;
    // Read as unsigned char because isalnum is undefined for negative values other than EOF.
    for (unsigned char c : package)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

void UpdateGames::OnPressMoreGameButton() {
    if (!IsValidPackage(androidPackage)) {
        engine::Log::Warning("UpdateGames: not a package name: " + androidPackage);
        return;
    }
    engine::UrlOpener::Open("market://details?id=" + androidPackage);
}

}  // namespace Tollvar
