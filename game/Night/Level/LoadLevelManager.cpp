/*
 * Creates a level from the template named by levelPath and the number, or passes the number to the
 * scene loader. A missing template or loader is logged, and Load then returns an empty reference
 * that its caller must check.
 */
#include "Night/Level/LoadLevelManager.h"

#include "GameTool/Scenes/SceneLoadManager.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace Night {

engine::Ref<engine::GameObject> LoadLevelManager::Load(int number, engine::Transform* parent) {
    std::string name = levelPath + std::to_string(number);
    if (!engine::Templates::Has(name)) {
        engine::Log::Error("LoadLevelManager: no level template " + name);
        return {};
    }
    auto level = engine::Templates::Instantiate(name, parent);
    // The position is local, so the level sits at its parent's origin, wherever that is.
    if (level != nullptr) level->GetTransform()->SetLocalPosition({0, 0, 0});
    return level;
}

void LoadLevelManager::LoadByScene(int level) {
    if (GameTool::SceneLoadManager::IsInstanceValid()) GameTool::SceneLoadManager::Instance()->LoadSceneLevel(level);
    else engine::Log::Warning("LoadLevelManager: no scene loader for level " + std::to_string(level));
}

}  // namespace Night
