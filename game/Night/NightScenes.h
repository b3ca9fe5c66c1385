#pragma once

namespace Night {

// The night scene "GamePlayMenu" and the night's templates (level templates, the HUD screen).
void RegisterScenes();
void RegisterScreens();

}  // namespace Night
