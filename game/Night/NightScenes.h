#pragma once

namespace Night {

// The night scene "GamePlayMenu" and the night's templates (level templates, the HUD screen).
void RegisterScenes();
void RegisterScreens();
// Back home, the night's statics that outlive scenes start over.
void ResetNightStatics();

}  // namespace Night
