#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Night/Level/FurnitureBuilder.h"
#include "Night/Level/LevelController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DarknessOverlay.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "game/Night/NightSceneFixture.h"

using engine::Color;
using engine::Vector2;

// The night drawn headless at 540 x 960, for what a player sees of the level in the dark.
class NightLookTest : public NightSceneTest {
protected:
    engine::OffscreenRenderer* picture = nullptr;

    void SetUp() override {
        NightSceneTest::SetUp();
        auto owned = std::make_unique<engine::OffscreenRenderer>(540, 960);
        picture = owned.get();
        engine::RenderSystem::Install(std::move(owned));
    }
    void TearDown() override {
        NightSceneTest::TearDown();
        engine::RenderSystem::Shutdown();
    }

    // Rec. 709 luminance of a pixel, 0..255.
    static float Luminance(Color c) { return 255 * (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b); }
    Color Pixel(Vector2 world) {
        engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        return picture->PixelAt(int(s.x), int(s.y));
    }
};

// Walls read in the dark: outside the light, a wall's broad top edge is at least 12 of 255
// brighter in luminance than the floor just below it, so the rooms keep their shape.
TEST_F(NightLookTest, OutsideTheLightTheWallsTopEdgeStandsClearOfTheFloor) {
    constexpr float kLeast = 12;
    Start(0);
    Seconds(1.5f);
    const LevelData& level = LevelController::Instance()->level;
    auto dark = engine::Object::FindObjectOfType<engine::DarknessOverlay>(true);
    ASSERT_TRUE(dark != nullptr);
    // Cells that show bare floor: no marker, no furniture, no door.
    auto catalog = FurnitureCatalog::Load();
    ASSERT_TRUE(catalog.has_value());
    std::set<std::pair<int, int>> covered;
    for (const LevelMarker& m : level.markers) covered.insert({m.col, m.row});
    for (const LevelFurniture& f : level.furniture) {
        int width = 1, height = 1;
        FurnitureBuilder::Footprint(f, *catalog->Kind(f.kind), width, height);
        for (int r = f.row; r < f.row + height; ++r)
            for (int c = f.col; c < f.col + width; ++c) covered.insert({c, r});
    }
    auto fullyDark = [&](Vector2 p) {
        for (Vector2 d : {Vector2{0, 0}, Vector2{-0.4f, 0}, Vector2{0.4f, 0}, Vector2{0, -0.4f}, Vector2{0, 0.4f}})
            if (dark->OpacityAt(p + d) < dark->darkness - 0.01f) return false;
        return true;
    };
    // A wall with two rows of bare floor below it.
    auto faces = [&](int c, int r) {
        return level.IsWall(c, r) && level.Cell(c, r + 1) == '.' && level.Cell(c, r + 2) == '.' &&
               !covered.count({c, r + 1}) && !covered.count({c, r + 2});
    };
    // The player steps six cells below such a wall, whose edge then lies just outside its light.
    bool placed = false;
    for (int r = 0; r + 6 < level.height && !placed; ++r)
        for (int c = 1; c + 1 < level.width && !placed; ++c)
            if (faces(c - 1, r) && faces(c, r) && faces(c + 1, r) && level.Cell(c, r + 6) == '.') {
                Vector2 at = level.CellCenter(c, r + 6);
                Game()->_charControl->GetTransform()->SetPosition({at.x, at.y, 0});
                placed = true;
            }
    ASSERT_TRUE(placed);
    Frames(10);
    // The world alone: the interface over it is left out of the picture.
    for (engine::Canvas* canvas : engine::Canvas::All()) canvas->SetEnabled(false);
    Frames(1);
    engine::Rect view = engine::Camera::Main()->WorldRect();
    int sampled = 0;
    float least = 255;
    for (int r = 0; r + 2 < level.height; ++r)
        for (int c = 0; c < level.width; ++c) {
            if (!faces(c, r)) continue;
            Vector2 centre = level.CellCenter(c, r);
            Vector2 edge{centre.x, centre.y - 0.5f + 0.08f};  // the middle of the broad edge
            Vector2 floor{centre.x, centre.y - 0.5f - 0.4f};
            if (!view.Contains(edge) || !view.Contains(floor) || !fullyDark(edge) || !fullyDark(floor)) continue;
            float difference = Luminance(Pixel(edge)) - Luminance(Pixel(floor));
            least = std::min(least, difference);
            ++sampled;
        }
    EXPECT_GE(sampled, 3) << "wall edges in the dark part of the view";
    EXPECT_GE(least, kLeast);
}

TEST_F(NightLookTest, TheRoomsAreFurnishedAsTheLevelListsAndNothingOfItCollides) {
    Start(2);
    Seconds(1);
    auto controller = LevelController::Instance();
    const LevelData& level = controller->level;
    ASSERT_FALSE(level.furniture.empty());
    engine::Transform* furniture = controller->GetTransform()->Find("Furniture");
    ASSERT_NE(furniture, nullptr);
    EXPECT_EQ(size_t(furniture->ChildCount()), level.furniture.size());
    EXPECT_TRUE(furniture->GetGameObject()->GetComponentsInChildren<engine::Collider2D>(true).empty());
    // Each piece stands at the middle of its footprint.
    auto catalog = FurnitureCatalog::Load();
    ASSERT_TRUE(catalog.has_value());
    for (int i = 0; i < furniture->ChildCount(); ++i) {
        const LevelFurniture& piece = level.furniture[size_t(i)];
        Vector2 want = FurnitureBuilder::Centre(level, piece, *catalog->Kind(piece.kind));
        engine::Vector3 at = furniture->GetChild(i)->Position();
        EXPECT_NEAR(at.x, want.x, 1e-4f) << piece.kind;
        EXPECT_NEAR(at.y, want.y, 1e-4f) << piece.kind;
    }
}
