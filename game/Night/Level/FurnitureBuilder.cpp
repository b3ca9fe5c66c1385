/*
 * Turns a level's furniture list into game objects made of coloured shapes. Build looks up each
 * piece's kind in the catalog and passes it to Piece, which places an object at the centre of the
 * covered cells and adds the kind's parts to it. Centre relies on Footprint, so position and parts
 * both follow the piece's quarter turn.
 */
#include "Night/Level/FurnitureBuilder.h"

#include "GameTool/Palette.h"
#include "Night/Objects/ObjectLook.h"
#include "engine/core/Log.h"

namespace Night {

// A turned piece swaps its sides: a kind 3 wide and 1 high covers 1 by 3 cells.
void FurnitureBuilder::Footprint(const LevelFurniture& piece, const FurnitureKind& kind, int& width, int& height) {
    width = piece.turned ? kind.height : kind.width;
    height = piece.turned ? kind.width : kind.height;
}

engine::Vector2 FurnitureBuilder::Centre(const LevelData& level, const LevelFurniture& piece, const FurnitureKind& kind) {
    int width = 1, height = 1;
    Footprint(piece, kind, width, height);
    engine::Vector2 first = level.CellCenter(piece.col, piece.row);
    // The piece's own cell is its top-left one, and the rest extends right and down in steps of
    // one unit. A 3 by 2 piece whose first cell is centred at (0, 0) gets its centre at (1, -0.5).
    return {first.x + float(width - 1) / 2, first.y - float(height - 1) / 2};
}

void FurnitureBuilder::Piece(engine::Transform* parent, const LevelData& level, const LevelFurniture& piece,
                             const FurnitureKind& kind, float outline) {
    auto go = engine::GameObject::Create(piece.kind, parent);
    engine::Vector2 centre = Centre(level, piece, kind);
    go->GetTransform()->SetPosition({centre.x, centre.y, 0});
    int order = kFirstOrder;
    for (const FurniturePart& part : kind.parts) {
        // A quarter turn clockwise: (x, y) goes to (y, -x) and the shape's sides swap.
        engine::Vector2 at = piece.turned ? engine::Vector2{part.at.y, -part.at.x} : part.at;
        engine::Vector2 size = piece.turned ? engine::Vector2{part.size.y, part.size.x} : part.size;
        // The outline is the same shape grown on both sides, so a 1 by 0.5 part with outline 0.1
        // becomes 1.2 by 0.7. It takes the order number just before its own part's, and the count
        // runs on through the parts, so their sequence in the catalog matters.
        if (part.outline && outline > 0)
            ObjectLook::Shape(go->GetTransform(), "Outline", part.sprite, at, {size.x + 2 * outline, size.y + 2 * outline},
                              GameTool::Palette::Outline, kLayer, order++);
        ObjectLook::Shape(go->GetTransform(), "Part", part.sprite, at, size, part.color, kLayer, order++);
    }
}

void FurnitureBuilder::Build(const LevelData& level, const FurnitureCatalog& catalog, engine::Transform* root) {
    // Leaves before the "Furniture" parent is created, so a level without pieces gets no empty
    // node.
    if (level.furniture.empty()) return;
    auto furniture = engine::GameObject::Create("Furniture", root);
    for (const LevelFurniture& piece : level.furniture) {
        const FurnitureKind* kind = catalog.Kind(piece.kind);
        // An unknown kind costs only its own piece; the loop goes on with the others.
        if (kind == nullptr) {
            engine::Log::Warning(level.file + ": furniture \"" + piece.kind + "\" is not in " + FurnitureCatalog::kFile +
                                 "; left out");
            continue;
        }
        Piece(furniture->GetTransform(), level, piece, *kind, catalog.outline);
    }
}

void FurnitureBuilder::Build(const LevelData& level, engine::Transform* root) {
    // Checked here as well so that the catalog is not loaded for a level that has no furniture. If
    // loading yields no catalog, nothing is built.
    if (level.furniture.empty()) return;
    if (auto catalog = FurnitureCatalog::Load()) Build(level, *catalog, root);
}

}  // namespace Night
