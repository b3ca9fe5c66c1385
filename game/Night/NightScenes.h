#pragma once
#include <functional>

namespace Night {

// Adds the night's connectivity checker and its no-internet popup; set by the game's wiring.
inline std::function<void()> addConnectivityChecker;

// The night scene "GamePlayMenu" and the night's templates (level templates, the HUD screen).
void RegisterScenes();
void RegisterScreens();
// Back home, the night's statics that outlive scenes start over.
void ResetNightStatics();

}  // namespace Night
