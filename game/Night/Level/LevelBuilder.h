#pragma once
#include "GameTool/LayerName.h"
#include "Night/Level/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/nav/GridGraph.h"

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
    // The level's path grid on `root`, one node a cell, blocked by the walls; the level's
    // controller scans it once the level's colliders are in place.
    static engine::Ref<engine::GridGraph> AddPathGrid(engine::GameObject& root, const LevelData& level);
};

}  // namespace Night
