#pragma once

namespace GameTool {

// What the splash scene shows while it starts up: the camera with the night-sky background,
// the moon and the game's title.
void BuildSplashView();

}  // namespace GameTool
