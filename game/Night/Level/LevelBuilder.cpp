#include "Night/Level/LevelBuilder.h"

#include "GameTool/Palette.h"
#include "Night/Level/FurnitureBuilder.h"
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

// One side of the walls that meets the floor: which neighbour is floor, and how the rim lies.
struct Face {
    int dc, dr;       // the floor neighbour
    float rim;        // the rim's depth into the wall
};
// The side toward the viewer (floor below) carries the broad top edge; the others a narrow rim.
constexpr Face kFaces[] = {{0, 1, 0.16f}, {0, -1, 0.08f}, {-1, 0, 0.08f}, {1, 0, 0.08f}};
// The dark outline between a rim and the floor, on the floor side.
constexpr float kEdgeOutline = 0.05f;
// How strongly the rims show through the night's darkness: with the darkness at 85 %, a rim
// pixel outside the light stays about 25 of 255 brighter in luminance than the floor beside it.
constexpr float kRimThroughDark = 0.45f;
// Above the night's darkness (layer "Effect", order 100) and under the names and the HUD.
constexpr const char* kNightRimLayer = "Effect";
constexpr int kNightRimOrder = 101;

// A rim (or its outline) of the cells c0..c1 of a row (a horizontal face) or rows c0..c1 of a
// column (a vertical face): where it lies and how large it is, the face's edge at offset `from`
// (positive into the wall) and `to`.
void FaceStrip(const LevelData& level, const Face& face, int line, int c0, int c1, float from, float to,
               Vector2& centre, Vector2& size) {
    bool across = face.dc == 0;  // the face runs along a row
    Vector2 a = across ? level.CellCenter(c0, line) : level.CellCenter(line, c0);
    Vector2 b = across ? level.CellCenter(c1, line) : level.CellCenter(line, c1);
    Vector2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // The edge between the wall cell and its floor neighbour, in world directions (rows run down).
    Vector2 toFloor{float(face.dc), float(-face.dr)};
    float depth = to - from, offset = 0.5f - (from + to) / 2;
    centre = {mid.x + toFloor.x * offset, mid.y + toFloor.y * offset};
    float length = float(c1 - c0 + 1);
    size = across ? Vector2{length, depth} : Vector2{depth, length};
}

// The walls' edges toward the floor: a lighter rim on the wall side with a dark outline on the
// floor side, and the same rim again, faint, above the darkness, so that the rooms' shapes read
// outside the light. Runs of equal faces are one shape each.
void WallEdges(const LevelData& level, engine::Transform* walls) {
    for (const Face& face : kFaces) {
        bool across = face.dc == 0;
        int lines = across ? level.height : level.width, length = across ? level.width : level.height;
        for (int line = 0; line < lines; ++line) {
            auto faces = [&](int i) {
                int c = across ? i : line, r = across ? line : i;
                return level.IsWall(c, r) && c + face.dc >= 0 && c + face.dc < level.width && r + face.dr >= 0 &&
                       r + face.dr < level.height && !level.IsWall(c + face.dc, r + face.dr);
            };
            for (int i = 0; i < length;) {
                if (!faces(i)) {
                    ++i;
                    continue;
                }
                int first = i;
                while (i < length && faces(i)) ++i;
                Vector2 centre, size;
                FaceStrip(level, face, line, first, i - 1, 0, face.rim, centre, size);
                ObjectLook::Shape(walls, "WallTop", "Square", centre, size, Palette::WallTop, "Obstacle", 1, kWorld);
                ObjectLook::Shape(walls, "WallNightRim", "Square", centre, size, Palette::WallTop.WithAlpha(kRimThroughDark),
                                  kNightRimLayer, kNightRimOrder, kWorld);
                FaceStrip(level, face, line, first, i - 1, -kEdgeOutline, 0, centre, size);
                ObjectLook::Shape(walls, "WallOutline", "Square", centre, size, Palette::Outline, "Obstacle", 2, kWorld);
            }
        }
    }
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
    }
    WallEdges(level, walls->GetTransform());
    Markers(level, root);
    FurnitureBuilder::Build(level, root);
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
