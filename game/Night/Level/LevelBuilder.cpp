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
const Color kDoor = Color::FromBytes(0x8A, 0x6A, 0x3A);
const Color kVent = Color::FromBytes(0x6E, 0x7A, 0x8A);
const Color kCabinet = Color::FromBytes(0x7A, 0x5A, 0x3A);
const Color kStation = Color::FromBytes(0x3F, 0xA7, 0xD6);
const Color kDelivery = Color::FromBytes(0x5C, 0xC4, 0x6A);
const Color kPlate = Color::FromBytes(0x3A, 0x42, 0x60);
const Color kOutline = Color::FromBytes(0x0B, 0x0E, 0x18);
const Color kCoin = Color::FromBytes(0xFF, 0xC8, 0x3D);
const Color kDiamond = Color::FromBytes(0x4F, 0xD1, 0xF0);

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

void Markers(const LevelData& level, engine::Transform* root) {
    for (const LevelMarker& m : level.markers) {
        if (m.kind == "start") {
            Shape(root, "StartPoint", "Ring", m.at, {2.2f, 2.2f}, kDelivery, "Floor", 5);
            Shape(root, "StartPointFill", "Circle", m.at, {1.5f, 1.5f}, Color(kDelivery.r, kDelivery.g, kDelivery.b, 0.25f), "Floor", 4);
        } else if (m.kind == "station") {
            Shape(root, "StationOutline", "Square", m.at, {1.5f, 1.5f}, kOutline, "Object", 1);
            Shape(root, "Station", "Square", m.at, {1.3f, 1.3f}, kStation, "Object", 2);
            Shape(root, "StationScreen", "Square", {m.at.x, m.at.y + 0.2f}, {0.9f, 0.45f}, Color::FromBytes(0xCF, 0xE8, 0xF5), "Object", 3);
        } else if (m.kind == "vent") {
            Shape(root, "Vent", "Square", m.at, {1.2f, 0.9f}, kVent, "Floor", 3);
            for (int i = -1; i <= 1; ++i)
                Shape(root, "VentSlot", "Square", {m.at.x, m.at.y + float(i) * 0.25f}, {0.9f, 0.08f}, kOutline, "Floor", 4);
        } else if (m.kind == "cabinet") {
            Shape(root, "CabinetOutline", "Square", m.at, {1.1f, 1.6f}, kOutline, "Object", 1);
            Shape(root, "Cabinet", "Square", m.at, {0.95f, 1.45f}, kCabinet, "Object", 2);
            Shape(root, "CabinetSplit", "Square", m.at, {0.06f, 1.3f}, kOutline, "Object", 3);
        } else if (m.kind == "room") {
            Shape(root, "RoomPlate", "Panel", m.at, {1.6f, 1.2f}, kPlate, "Floor", 3);
            Label(root, std::to_string(m.room), m.at, 0.8f, Color::White(), 4);
        } else if (m.kind == "checkpoint") {
            Shape(root, "Checkpoint", "Square", m.at, {float(level.width) - 4.5f, 0.2f}, Color(1, 1, 1, 0.35f), "Floor", 3);
        } else if (m.kind == "finish") {
            for (int i = 0; i < 16; ++i)
                for (int j = 0; j < 2; ++j)
                    Shape(root, "Finish", "Square", {m.at.x - 7.5f + float(i), m.at.y + float(j) * 0.5f - 0.25f},
                          {1, 0.5f}, (i + j) % 2 ? Color::White() : kOutline, "Floor", 3);
        } else if (m.kind == "pickup") {
            Shape(root, "Pickup", "Circle", m.at, {0.45f, 0.45f}, m.item == "diamond" ? kDiamond : kCoin, "Object", 2);
        }
    }
}
}  // namespace

void LevelBuilder::NameLayers() {
    if (engine::LayerMask::LayerToName(kWallLayer).empty()) engine::LayerMask::SetLayerName(kWallLayer, "Obstacle");
    if (engine::LayerMask::LayerToName(kCharacterLayer).empty())
        engine::LayerMask::SetLayerName(kCharacterLayer, "Character");
}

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
        Runs(level, r, [&](int c, int rr) { return level.Cell(c, rr) == 'D'; }, [&](int c0, int c1) {
            auto door = Shape(root, "Door", "Square", RunCentre(level, c0, c1, r), {float(c1 - c0 + 1) - 0.1f, 0.9f},
                              kDoor, "Floor", 2);
            door->GetGameObject()->SetTag("Door");
        });
    }
    Markers(level, root);
}

}  // namespace Night
