#pragma once
#include "engine/physics/LayerMask.h"

namespace GameTool {

// Layers the framework names; gameplay uses further layers by literal.
class LayerName {
public:
    static constexpr const char* Default = "Default";
    static constexpr const char* UI = "UI";
    static constexpr const char* Character = "Character";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Obstacle = "Obstacle";
    static constexpr const char* Attack = "Attack";

    // The physics layers the night's level, its crew and its monsters share.
    static constexpr int ObstacleLayer = 8;   // walls
    static constexpr int CharacterLayer = 9;  // figures placed on the level's own character layer
    static constexpr int PlayerLayer = 10;    // the night's crew figures and straw dolls
    // What a monster searches and strikes: both figure layers. A hidden, dead or just revived
    // figure moves to "Default" and so drops out of it.
    static constexpr uint32_t FigureMask = engine::LayerMask::Bit(CharacterLayer) | engine::LayerMask::Bit(PlayerLayer);

    // Names the level's layers (once).
    static void NameLevelLayers() {
        if (engine::LayerMask::LayerToName(ObstacleLayer).empty()) engine::LayerMask::SetLayerName(ObstacleLayer, Obstacle);
        if (engine::LayerMask::LayerToName(CharacterLayer).empty())
            engine::LayerMask::SetLayerName(CharacterLayer, Character);
    }
};

}  // namespace GameTool
