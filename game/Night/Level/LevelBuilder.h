#pragma once
#include "GameTool/LayerName.h"
#include "Night/Level/LevelData.h"
#include "engine/core/GameObject.h"

namespace Night {

// Draws a level in the night palette and gives its walls their colliders: floor runs, walls
// with a lighter top edge and the race rooms' number plates (the objects are LevelObjects').
class LevelBuilder {
public:
    static constexpr int kWallLayer = GameTool::LayerName::ObstacleLayer;
    static constexpr int kCharacterLayer = GameTool::LayerName::CharacterLayer;

    // Names the layers the night uses (once).
    static void NameLayers();
    // Builds the level's look and walls under `root`.
    static void Build(const LevelData& level, engine::Transform* root);
};

}  // namespace Night
