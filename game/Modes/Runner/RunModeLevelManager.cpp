/*
 * Picks a level template from the saved counter and builds it under this object when the scene
 * starts. LoadLevel checks that the templates exist before instantiating, then makes sure the
 * result carries a level controller and gives it the number. Any failure returns false, and Start
 * answers that by loading the home scene.
 */
#include "Modes/Runner/RunModeLevelManager.h"

#include <algorithm>

#include "Data/Profile/GameData.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "Modes/Runner/RunModeLevelController.h"
#include "Modes/Runner/RunnerRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace Modes {

// With 10 templates, for example, counter 0 gives 1 and 9 gives 10; from 10 on, the final min
// holds the result at 10.
int RunModeLevelManager::LevelNumberFor(int savedCounter) {
    int n = std::max(savedCounter, 0) + 1;
    if (n >= GameTool::GameData::TotalLevelRunMode) n = RunnerRules::Get().levelTemplates;
    return std::min(n, RunnerRules::Get().levelTemplates);
}

void RunModeLevelManager::Start() {
    if (LoadLevel()) return;
    // A broken level would leave the player in an empty scene: back home.
    if (GameTool::SceneLoadManager::IsInstanceValid()) GameTool::SceneLoadManager::Instance()->LoadSceneHome();
}

bool RunModeLevelManager::LoadLevel() {
    int saved = GameTool::GameData::IsInstanceValid() ? GameTool::GameData::Instance()->CurrentLevelRunMode() : 0;
    if (saved < 0) engine::Log::Warning("RunModeLevelManager: the saved runner level " + std::to_string(saved) + " counts as 0");
    int number = LevelNumberFor(saved);
    linkLevel = linkResoureLevel + std::to_string(number);
    // Unregistered chasers are removed from the member list itself, so whatever draws from it
    // later sees registered names only. This must come before the check for an empty list.
    std::erase_if(bossTemplates, [](const std::string& name) { return !engine::Templates::Has(name); });
    if (!engine::Templates::Has(linkLevel) || bossTemplates.empty()) {
        engine::Log::Error("RunModeLevelManager: " +
                           (bossTemplates.empty() ? std::string("no chaser template") : "no level template " + linkLevel) +
                           "; back home");
        return false;
    }
    auto level = engine::Templates::Instantiate(linkLevel, GetTransform());
    if (level == nullptr || level->GetComponent<RunModeLevelController>() == nullptr) {
        engine::Log::Error("RunModeLevelManager: " + linkLevel + " did not build a runner level; back home");
        return false;
    }
    // The number is set once the template is built, so code that runs during the build still reads
    // 0.
    level->GetComponent<RunModeLevelController>()->levelNumber = number;
    return true;
}

}  // namespace Modes
