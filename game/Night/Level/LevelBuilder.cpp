#include "Night/Level/LevelBuilder.h"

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

const Color kFloor = Color::FromBytes(0x2B, 0x31, 0x47);
const Color kFloorTint = Color::FromBytes(0x2F, 0x35, 0x4C);
const Color kWall = Color::FromBytes(0x14, 0x18, 0x26);
const Color kWallTop = Color::FromBytes(0x3A, 0x42, 0x60);
const Color kPlate = Color::FromBytes(0x3A, 0x42, 0x60);

engine::Ref<engine::SpriteRenderer> Shape(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                          Vector2 at, Vector2 size, Color color, const char* layer, int order) {
    auto go = GameObject::Create(name, parent);
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
    r->SetSize(size);
    r->SetColor(color);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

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
        if (m.kind != "room") continue;
        Shape(root, "RoomPlate", "Panel", m.at, {1.6f, 1.2f}, kPlate, "Floor", 3);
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
            Shape(floor->GetTransform(), "FloorRun", "Square", RunCentre(level, c0, c1, r), {float(c1 - c0 + 1), 1.02f},
                  (r / 4) % 2 ? kFloor : kFloorTint, "Ground", 0);
        });
        Runs(level, r, isWall, [&](int c0, int c1) {
            Vector2 centre = RunCentre(level, c0, c1, r);
            Vector2 size{float(c1 - c0 + 1), 1};
            auto wall = Shape(walls->GetTransform(), "Wall", "Square", centre, {size.x, 1.02f}, kWall, "Obstacle", 0);
            wall->GetGameObject()->SetLayer(kWallLayer);
            wall->GetGameObject()->SetTag("Wall");
            auto box = wall->GetGameObject()->AddComponent<engine::BoxCollider2D>();
            box->SetSize(size);
        });
        // The wall's top edge shows where it meets the floor below it.
        Runs(level, r, [&](int c, int rr) { return level.IsWall(c, rr) && !level.IsWall(c, rr + 1); }, [&](int c0, int c1) {
            Vector2 centre = RunCentre(level, c0, c1, r);
            Shape(walls->GetTransform(), "WallTop", "Square", {centre.x, centre.y - 0.42f}, {float(c1 - c0 + 1), 0.16f},
                  kWallTop, "Obstacle", 1);
        });
    }
    Markers(level, root);
}

}  // namespace Night
