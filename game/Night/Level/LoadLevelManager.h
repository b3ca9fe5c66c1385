#pragma once
#include <string>

#include "GameTool/SingletonComponent.h"
#include "engine/core/GameObject.h"

namespace Night {

// Loads a level by its number: the template "Levels/Level_<n>" under a parent, or the scene
// "Level_<n>" through the scene loader. Nothing in the night calls it today; the level controller
// instantiates its templates itself.
class LoadLevelManager : public GameTool::SingletonComponent<LoadLevelManager> {
public:
    std::string levelPath = "Levels/Level_";

    // The level template `levelPath` + number under `parent`, at the origin; null when missing.
    engine::Ref<engine::GameObject> Load(int number, engine::Transform* parent);
    // Loads the scene "Level_" + number.
    void LoadByScene(int level);
};

}  // namespace Night
