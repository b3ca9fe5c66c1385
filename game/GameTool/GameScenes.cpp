#include "GameTool/GameScenes.h"

#include "GameTool/SplashView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace GameTool {

void RegisterGameScenes() {
    // The start-up scene; its managers arrive with the start-up flow.
    engine::SceneManager::RegisterScene("SplashScene", [](engine::Scene&) { BuildSplashView(); });
}

}  // namespace GameTool
