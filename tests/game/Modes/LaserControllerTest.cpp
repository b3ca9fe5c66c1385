/*
 * Checks beam geometry, striking, texturing and glows on a stage that holds nothing but the boxes
 * a test puts there. SetUp registers the scenes, the persistent root and the beam templates, then
 * installs a strike handler that writes the struck object's name into the fixture. Box and Beam
 * build the two sides of a test and meet through one physics layer. A test then starts its beams,
 * steps frames on the fixed clock and reads the line's end point, the texture values or the
 * recorded names. TearDown takes the handler out again, because it points into the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Boot/GameScenes.h"
#include "Modes/Base/LaserController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/GameTool/SaveFixture.h"

using engine::GameObject;
using engine::Ref;
using Modes::LaserController;

namespace {

// Boxes are put on this layer and a beam's mask holds its bit alone, so a box on another layer
// would let the beams through.
constexpr int kSolid = 11;

// Beams over an empty stage: boxes to stop them, a recorder for what they strike.
class LaserControllerTest : public SaveFixture {
protected:
    // One entry per strike, not per object: the same name comes back for as many frames as a beam
    // reaches it.
    std::vector<std::string> struck;

    void SetUp() override {
        SaveFixture::SetUp();
        GameTool::RegisterGameScenes();
        GameTool::EnsurePersistentRoot();
        LaserController::RegisterTemplates();
        // The handler is shared by the beams and captures this fixture, so it must not outlive the
        // test.
        LaserController::SetStrikeHandler([this](engine::Collider2D& c) { struck.push_back(c.GetGameObject()->Name()); });
    }
    void TearDown() override {
        LaserController::SetStrikeHandler(nullptr);
        SaveFixture::TearDown();
    }
    // Position is the box's centre, so a beam from the left stops half a width earlier: x 6.5 with
    // width 1 gives a face at 6. The default height of 4 reaches 2 units up and down.
    static Ref<GameObject> Box(const char* name, const char* tag, float x, float y, float w = 1, float h = 4) {
        auto go = GameObject::Create(name);
        go->SetTag(tag);
        go->SetLayer(kSolid);
        go->GetTransform()->SetPosition({x, y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({w, h});
        return go;
    }
    // The line and the mask are wired by hand before the first frame; the beam stays off until
    // StartLaser.
    static Ref<LaserController> Beam(float x, float y, float degrees = 0) {
        auto go = GameObject::Create("Beam");
        go->GetTransform()->SetPosition({x, y, 0});
        go->GetTransform()->SetRotation(degrees);
        auto laser = go->AddComponent<LaserController>();
        laser->line = go->AddComponent<engine::LineRenderer>();
        laser->detectLayerMask = engine::LayerMask::Bit(kSolid);
        return laser;
    }
    // Point 0 of the line is where the beam starts, point 1 where it stops.
    static engine::Vector3 End(const Ref<LaserController>& laser) { return laser->line->GetPosition(1); }
};

// The rows lie 5 apart and boxes reach 2 up and down, so a level beam meets just the box of its
// own row. The upright one at x 3.5 passes the crate, which ends at x 3, and meets the runner's
// underside at 5 - 2 = 3.
TEST_F(LaserControllerTest, DirectionBeamStopsAtTheFirstThingAndStrikesOnlyWhatIsTaggedPlayer) {
    Box("Wall", "Wall", 6.5f, 0);
    Box("Runner", "Player", 3.5f, 5);
    Box("Crate", "Untagged", 2.5f, -5);
    auto low = Beam(0, 0), high = Beam(0, 5), lower = Beam(0, -5), up = Beam(3.5f, -10, 90);
    for (auto* laser : {&low, &high, &lower, &up}) (*laser)->StartLaser();
    Frames(3);

    EXPECT_NEAR(End(low).x, 6, 1e-3);     // the wall's face
    EXPECT_NEAR(End(high).x, 3, 1e-3);    // the runner's face
    EXPECT_NEAR(End(lower).x, 2, 1e-3);   // the crate's face, and the crate is not struck
    EXPECT_NEAR(End(up).y, 3, 1e-3);      // turned a quarter: along its own right-hand side
    EXPECT_NEAR(End(up).x, 3.5f, 1e-3);
    EXPECT_NEAR(low->line->GetPosition(0).x, 0, 1e-6);
    // Every frame it shines the runner is struck again, by both beams that reach it.
    EXPECT_EQ(struck.size(), 6u);
    for (const auto& name : struck) EXPECT_EQ(name, "Runner");
}

TEST_F(LaserControllerTest, BeamWithNothingInItsWayRunsItsFullRange) {
    // Half a turn points the beam left, so the range is subtracted from its start at x 1.
    auto laser = Beam(1, 0, 180);
    laser->StartLaser();
    Frames(1);
    EXPECT_NEAR(End(laser).x, 1 - LaserController::kRange, 1e-3);
    EXPECT_TRUE(struck.empty());
}

TEST_F(LaserControllerTest, EachBeamScalesAndScrollsItsOwnTexture) {
    Box("Wall", "Wall", 6.5f, 0);
    auto near = Beam(0, 0), far = Beam(-3, 0);
    // Half the other beam's speed: after 0.5 s the offsets are -2 and -4, which a shared material
    // could not show at once. The offset is not wrapped into 0..1.
    far->textureScrollSpeed = 4;
    near->StartLaser();
    far->StartLaser();
    Frames(30);  // half a second
    EXPECT_NEAR(near->TextureScale().x, 6.0f / 3, 1e-3);  // one repeat per 3 units
    EXPECT_NEAR(far->TextureScale().x, 9.0f / 3, 1e-3);
    EXPECT_NEAR(near->TextureOffset().x, -4, 1e-3);       // 8 units a second
    EXPECT_NEAR(far->TextureOffset().x, -2, 1e-3);
    EXPECT_FLOAT_EQ(near->TextureScale().y, 1);
}

TEST_F(LaserControllerTest, EndPointBeamIsDrawnToItsPointThroughAnythingAndStrikesNothing) {
    Box("Runner", "Player", 3, 0);
    // The 45 degrees would send a direction beam elsewhere; in end-point mode the rotation has no
    // say. At x 3 the line is about 0.19 high, well inside the runner's box.
    auto laser = Beam(0, 0, 45);
    laser->SetLaserToPos(true);
    laser->SetEndPosLaser(8, 0.5f);
    laser->StartLaser();
    Frames(2);
    EXPECT_NEAR(End(laser).x, 8, 1e-6);
    EXPECT_NEAR(End(laser).y, 0.5f, 1e-6);
    EXPECT_TRUE(struck.empty());
    EXPECT_NEAR(laser->TextureScale().x, std::hypot(8.0f, 0.5f) / 3, 1e-3);
}

TEST_F(LaserControllerTest, StartAndStopSwitchTheLineAndItsGlowsWhichAreMadeOnceAndFollowTheEnds) {
    Box("Wall", "Wall", 6.5f, 0);
    // At y 1.5 the beam still meets the wall, whose top is at 2.
    auto laser = Beam(0, 1.5f);
    EXPECT_FALSE(laser->IsShining());
    laser->StartLaser();
    EXPECT_EQ(laser->line->PositionCount(), 2);
    EXPECT_TRUE(laser->canUpdateLaser);
    Frames(2);
    ASSERT_NE(laser->beamStartParticle, nullptr);
    ASSERT_NE(laser->beamEndParticle, nullptr);
    // Kept so that the later comparison can tell a moved glow from a new one.
    auto start = laser->beamStartParticle;
    auto end = laser->beamEndParticle;
    EXPECT_NEAR(end->GetTransform()->Position().x, 6, 1e-3);
    EXPECT_NEAR(start->GetTransform()->Position().y, 1.5f, 1e-3);
    EXPECT_TRUE(end->IsPlaying());

    laser->GetTransform()->SetPosition({2, 1.5f, 0});
    Frames(1);
    EXPECT_EQ(laser->beamStartParticle, start.Get());  // moved, not made again
    EXPECT_NEAR(start->GetTransform()->Position().x, 2, 1e-3);

    laser->StopLaser();
    EXPECT_FALSE(laser->canUpdateLaser);
    EXPECT_EQ(laser->line->PositionCount(), 0);
    EXPECT_FALSE(end->IsPlaying());
    EXPECT_FALSE(start->IsPlaying());
    Frames(2);
    EXPECT_EQ(laser->line->PositionCount(), 0);  // nothing draws it while it is off
}

TEST_F(LaserControllerTest, BeamWithoutGlowsDrawsOnlyItsLine) {
    auto laser = Beam(0, 0);
    // With both flags off the glow pointers stay null, while the line still gets its two points.
    laser->canSpawnStartLaserParticle = false;
    laser->canSpawnEndLaserParticle = false;
    laser->StartLaser();
    Frames(2);
    EXPECT_EQ(laser->beamStartParticle, nullptr);
    EXPECT_EQ(laser->beamEndParticle, nullptr);
    EXPECT_EQ(laser->line->PositionCount(), 2);
}

}  // namespace
