#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameTool {

// What the splash scene shows while it starts up: the camera with the night-sky background,
// the moon and the game's title. Returns the logo (the title), which the splash hides on a retry.
engine::Ref<engine::GameObject> BuildSplashView();

}  // namespace GameTool
