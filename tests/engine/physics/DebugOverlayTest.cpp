/*
 * Taps F3 through the input feed and reads the line and rectangle counts of the last frame from
 * the null renderer, to check that collider outlines and grid cells are drawn only while the
 * overlay is on.
 */
#include "engine/input/InputFeed.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsDebugOverlay.h"
#include "support/RenderTest.h"

using namespace engine;

namespace {

class DebugOverlayTest : public RenderTest {
protected:
    void TearDown() override {
        // The switch is static, so a test that left it on would carry the overlay into the next
        // one.
        PhysicsDebugOverlay::SetOn(false);
        RenderTest::TearDown();
    }
    static const NullRenderer::Counts& Drawn() { return static_cast<NullRenderer*>(RenderSystem::Current())->LastFrame(); }
};

TEST_F(DebugOverlayTest, F3TogglesCollidersAndGridCellsDrawnOnlyWhileOn) {
    MakeCamera();
    GameObject::Create("Wall")->AddComponent<BoxCollider2D>();
    auto grid = GameObject::Create("Grid")->AddComponent<GridGraph>();
    GridGraphDef def;
    // 4 x 3 cells give the 12 rectangles expected further down.
    def.width = 4;
    def.depth = 3;
    grid->Apply(def);
    Frames(2);
    EXPECT_EQ(Drawn().lines, 0);
    EXPECT_EQ(Drawn().rects, 0);

    InputFeed::KeyTap(KeyCode::F3);
    Frames(2);
    EXPECT_TRUE(PhysicsDebugOverlay::IsOn());
    EXPECT_EQ(Drawn().lines, 1);   // the wall's outline
    EXPECT_EQ(Drawn().rects, 12);  // one per grid cell

    InputFeed::KeyTap(KeyCode::F3);
    Frames(2);
    EXPECT_FALSE(PhysicsDebugOverlay::IsOn());
    EXPECT_EQ(Drawn().lines, 0);
}

}  // namespace
