#pragma once
#include "Night/Level/FurnitureCatalog.h"
#include "Night/Level/LevelData.h"
#include "engine/core/GameObject.h"

namespace Night {

// Draws a level's furniture on its floor in the flat night look: each shape inside a dark
// outline, under the level's objects. Furniture has no colliders: the figures walk over it and
// the path grid stays the walls' alone.
class FurnitureBuilder {
public:
    // Over the floor runs and under the floor's objects (vents, doors, plates: layer "Floor"
    // from order 0), so a key or a station on a desk still shows whole.
    static constexpr const char* kLayer = "Floor";
    static constexpr int kFirstOrder = -40;

    // The piece's world centre: the middle of its footprint.
    static engine::Vector2 Centre(const LevelData& level, const LevelFurniture& piece, const FurnitureKind& kind);
    // The footprint's width and height in cells, turned or not.
    static void Footprint(const LevelFurniture& piece, const FurnitureKind& kind, int& width, int& height);

    // Builds every piece under a "Furniture" object of `root`; unknown kinds are logged and left out.
    static void Build(const LevelData& level, const FurnitureCatalog& catalog, engine::Transform* root);
    // The same with the game's catalogue (nothing, logged, when it cannot be read).
    static void Build(const LevelData& level, engine::Transform* root);

private:
    static void Piece(engine::Transform* parent, const LevelData& level, const LevelFurniture& piece,
                      const FurnitureKind& kind, float outline);
};

}  // namespace Night
