#include "Night/Level/LevelBuilder.h"

#include "GameTool/Palette.h"
#include "Night/Objects/ObjectLook.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Night {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace Palette = GameTool::Palette;
// The level's shapes stand at world positions.
constexpr ObjectLook::Place kWorld = ObjectLook::Place::World;

// Runs of equal cells in a row: calls f(firstCol, lastCol) for each run of cells matching pred.
template <class Pred, class F>
void Runs(const LevelData& level, int row, Pred pred, F f) {
    for (int c = 0; c < level.width;) {
        if (!pred(c, row)) {
            ++c;
            continue;
        }
        int start = c;
        while (c < level.width && pred(c, row)) ++c;
        f(start, c - 1);
    }
}

Vector2 RunCentre(const LevelData& level, int c0, int c1, int row) {
    Vector2 a = level.CellCenter(c0, row), b = level.CellCenter(c1, row);
    return {(a.x + b.x) / 2, a.y};
}

void Label(engine::Transform* parent, const std::string& text, Vector2 at, float size, Color color, int order) {
    auto go = GameObject::Create("Label", parent);
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto t = go->AddComponent<engine::TextMesh>();
    t->SetText(text);
    t->SetFontStyle(engine::FontStyle::Bold);
    t->SetCharacterSize(size);
    t->SetColor(color);
    t->SetSortingLayerName("Object");
    t->SetSortingOrder(order);
}

// The race rooms' number plates; the level's objects draw themselves (LevelObjects).
void Markers(const LevelData& level, engine::Transform* root) {
    for (const LevelMarker& m : level.markers) {
        if (m.kind != "room" || m.room == 0) continue;  // the start needs no plate
        ObjectLook::Shape(root, "RoomPlate", "Panel", m.at, {1.6f, 1.2f}, Palette::RoomPlate, "Floor", 3, kWorld);
        Label(root, std::to_string(m.room), m.at, 0.8f, Color::White(), 4);
    }
}
}  // namespace

void LevelBuilder::NameLayers() { GameTool::LayerName::NameLevelLayers(); }

void LevelBuilder::Build(const LevelData& level, engine::Transform* root) {
    NameLayers();
    auto floor = GameObject::Create("Floor", root);
    auto walls = GameObject::Create("Walls", root);
    walls->SetTag("Wall");
    walls->SetLayer(kWallLayer);
    engine::Rigidbody2DDef still;
    still.bodyType = engine::RigidbodyType2D::Static;
    walls->AddComponent<engine::Rigidbody2D>()->Apply(still);
    auto isFloor = [&](int c, int r) { return !level.IsWall(c, r); };
    auto isWall = [&](int c, int r) { return level.IsWall(c, r); };
    for (int r = 0; r < level.height; ++r) {
        Runs(level, r, isFloor, [&](int c0, int c1) {
            ObjectLook::Shape(floor->GetTransform(), "FloorRun", "Square", RunCentre(level, c0, c1, r),
                              {float(c1 - c0 + 1), 1.02f}, (r / 4) % 2 ? Palette::Floor : Palette::FloorTint, "Ground",
                              0, kWorld);
        });
        Runs(level, r, isWall, [&](int c0, int c1) {
            Vector2 centre = RunCentre(level, c0, c1, r);
            Vector2 size{float(c1 - c0 + 1), 1};
            auto wall = ObjectLook::Shape(walls->GetTransform(), "Wall", "Square", centre, {size.x, 1.02f},
                                          Palette::Wall, "Obstacle", 0, kWorld);
            wall->GetGameObject()->SetLayer(kWallLayer);
            wall->GetGameObject()->SetTag("Wall");
            auto box = wall->GetGameObject()->AddComponent<engine::BoxCollider2D>();
            box->SetSize(size);
        });
        // The wall's top edge shows where it meets the floor below it.
        Runs(level, r, [&](int c, int rr) { return level.IsWall(c, rr) && !level.IsWall(c, rr + 1); }, [&](int c0, int c1) {
            Vector2 centre = RunCentre(level, c0, c1, r);
            ObjectLook::Shape(walls->GetTransform(), "WallTop", "Square", {centre.x, centre.y - 0.42f},
                              {float(c1 - c0 + 1), 0.16f}, Palette::WallTop, "Obstacle", 1, kWorld);
        });
    }
    Markers(level, root);
}

engine::Ref<engine::GridGraph> LevelBuilder::AddPathGrid(engine::GameObject& root, const LevelData& level) {
    engine::GridGraphDef def;
    def.width = level.width;
    def.depth = level.height;
    def.nodeSize = 1;
    def.collisionDiameter = 0.9f;
    def.obstacleMask = engine::LayerMask::Bit(kWallLayer);
    def.scanOnStart = false;
    auto grid = root.AddComponent<engine::GridGraph>();
    grid->Apply(def);
    return grid;
}

}  // namespace Night
