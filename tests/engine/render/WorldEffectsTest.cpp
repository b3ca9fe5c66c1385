/*
 * Runs particles, lights over darkness, the off-screen arrow and the ghost trail in small scenes.
 * Each test sets the components up, steps them with Frames where time matters, and reads their own
 * state or the draw counts of the null renderer. The mask test swaps in an off-screen renderer
 * halfway and from then on reads pixels. Darkness is checked twice: as a number from OpacityAt,
 * and as a picture that must agree with that number.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/DarknessOverlay.h"
#include "engine/render/GhostTrail.h"
#include "engine/render/Light2D.h"
#include "engine/render/OffScreenTargetArrow.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShadowCaster2D.h"
#include "support/RenderTest.h"

using namespace engine;

namespace {

class WorldEffectsTest : public RenderTest {
protected:
    // The cast holds only while the installed renderer is a NullRenderer, so this must not be
    // called once a test has installed another backend.
    static const NullRenderer::Counts& Drawn() { return static_cast<NullRenderer*>(RenderSystem::Current())->LastFrame(); }
};

// Adds up crossings over all frames and turns each entering particle red. The event lists hold
// pointers to the particles themselves, so the test can find the new colour in the system
// afterwards.
struct TriggerLog : Behaviour, IParticleTriggerHandler {
    int entered = 0, left = 0;
    void OnParticleTrigger(ParticleSystem&, ParticleTriggerEvents& e) override {
        entered += int(e.enter.size());
        left += int(e.exit.size());
        for (auto* p : e.enter) p->startColor = Color::FromBytes(255, 0, 0);
    }
};

TEST_F(WorldEffectsTest, ParticlesPlayStopAndReportTriggerCrossings) {
    MakeCamera();
    auto zone = GameObject::Create("Zone");
    zone->GetTransform()->SetPosition({0, 2});
    auto box = zone->AddComponent<BoxCollider2D>();
    box->SetSize({10, 1});
    box->SetIsTrigger(true);
    auto go = GameObject::Create("Sparks");
    auto ps = go->AddComponent<ParticleSystem>();
    ParticleSystemDef def;
    // With no start on awake and an emission rate of zero, the three particles from Emit are the
    // only ones, which makes exact counts possible.
    def.playOnAwake = false;
    def.startSpeed = 4;
    def.direction = 90;
    def.spread = 0;  // straight up through the zone
    // At 4 units a second the particles enter the zone after 0.375 s and leave it after 0.625 s. A
    // life of 2 s keeps them alive past the 60 frames, so both crossings are seen.
    def.startLifetime = 2;
    def.emissionRate = 0;
    ps->Apply(def);
    ps->triggerEnabled = true;
    ps->triggerColliders.push_back(box);
    auto log = go->AddComponent<TriggerLog>();
    Frames(2);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    ps->Emit(3);
    Frames(60);  // 1 s: up 4 units, through the zone at y 1.5..2.5
    EXPECT_EQ(log->entered, 3);
    EXPECT_EQ(log->left, 3);
    // A green of zero shows that the handler's write reached the live particles.
    for (auto& p : ps->Particles()) EXPECT_EQ(p.startColor.g, 0);
    EXPECT_GT(Drawn().sprites, 0);
    // Stopping with true also removes the particles already in flight, without waiting for their
    // lives to end.
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(WorldEffectsTest, LightsClearTheDarknessByRadiusAndShadows) {
    MakeCamera();
    auto night = GameObject::Create("Night")->AddComponent<DarknessOverlay>();
    night->darkness = 0.8f;
    auto lamp = GameObject::Create("Lamp")->AddComponent<Light2D>();
    lamp->pointLightInnerRadius = 1;
    lamp->pointLightOuterRadius = 3;
    EXPECT_NEAR(night->OpacityAt({0.5f, 0}), 0, 1e-5f);
    EXPECT_NEAR(night->OpacityAt({5, 0}), 0.8f, 1e-5f);
    // Two units is midway between the inner radius 1 and the outer radius 3, so the light must
    // clear part of the darkness, neither none nor all of it.
    float mid = night->OpacityAt({2, 0});
    EXPECT_GT(mid, 0.1f);
    EXPECT_LT(mid, 0.7f);
    // A shadow caster between the lamp and the point holds back the shadow intensity's share.
    auto wall = GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({1.5f, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({0.2f, 2});
    wall->AddComponent<ShadowCaster2D>();
    // No frame runs in this test, so the wall's new place and size are handed to physics here,
    // before the shadow is worked out.
    Physics2D::SyncTransforms();
    lamp->shadowIntensity = 1;
    EXPECT_NEAR(night->OpacityAt({2, 0}), 0.8f, 1e-5f);
    // The wall covers y from -1 to 1. The straight line from the lamp to (2, 1.5) is already at y
    // = 1.05 where the wall begins, at x = 1.4, and passes over it.
    EXPECT_LT(night->OpacityAt({2, 1.5f}), 0.7f);  // beside the wall: still lit
    // The whole map lit: radii 100, no shadows.
    lamp->shadowIntensity = 0;
    lamp->pointLightInnerRadius = lamp->pointLightOuterRadius = 100;
    EXPECT_NEAR(night->OpacityAt({4, 4}), 0, 1e-5f);
}

// The darkness reaches the picture as one mask a frame, smooth across the light's edge; a backend
// whose frames nobody sees is given nothing.
TEST_F(WorldEffectsTest, TheDarknessIsOneSmoothMaskAndNothingWhereNobodySees) {
    auto camera = MakeCamera();
    camera->SetBackgroundColor(Color::White());
    auto night = GameObject::Create("Night")->AddComponent<DarknessOverlay>();
    night->color = Color::Black();
    night->darkness = 0.8f;
    auto lamp = GameObject::Create("Lamp")->AddComponent<Light2D>();
    lamp->pointLightInnerRadius = 1;
    lamp->pointLightOuterRadius = 3;
    Frames(2);
    EXPECT_EQ(Drawn().masks + Drawn().geometry, 0);
    auto owned = std::make_unique<OffscreenRenderer>(540, 960);
    // The render system takes ownership, so this plain pointer is valid only while that renderer
    // stays installed.
    OffscreenRenderer* picture = owned.get();
    RenderSystem::Install(std::move(owned));
    Frames(1);
    EXPECT_EQ(picture->Recorded().Size(), 1u);
    // Black darkness over a white background leaves 255 * (1 - opacity) in the green channel, so a
    // pixel can be compared directly with OpacityAt.
    auto green = [&](Vector2 world) {
        Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return picture->PixelAt(int(s.x), int(s.y)).g * 255;
    };
    for (Vector2 p : {Vector2{0, 0}, Vector2{1.5f, 0}, Vector2{2, 0.5f}, Vector2{0, -2.5f}, Vector2{2.5f, 3}, Vector2{0, 4.5f}})
        EXPECT_NEAR(green(p), 255 * (1 - night->OpacityAt(p)), 6) << p.x << "," << p.y;
    // Across the edge, from the inner to past the outer radius, the darkness never jumps.
    Vector3 from = camera->WorldToScreenPoint({0, 0.9f, 0}), to = camera->WorldToScreenPoint({0, 3.1f, 0});
    float steepest = 0;
    // Steps up one column of pixels and keeps the largest change between neighbours. A coarse mask
    // drawn without interpolation would show here as a few large jumps.
    for (int y = int(from.y); y < int(to.y); ++y)
        steepest = std::max(steepest, std::fabs(picture->PixelAt(int(from.x), y + 1).g - picture->PixelAt(int(from.x), y).g) * 255);
    EXPECT_LE(steepest, 3) << "a smooth edge";
}

TEST_F(WorldEffectsTest, OffScreenArrowPointsFromTheEdgeOnlyWhileTheTargetIsOut) {
    auto camera = MakeCamera();
    auto target = GameObject::Create("Key");
    auto arrow = GameObject::Create("Waypoint")->AddComponent<OffScreenTargetArrow>();
    arrow->target = Ref<Transform>(target->GetTransform());
    Vector2 at;
    float angle = 0;
    EXPECT_TRUE(arrow->IsTargetOnScreen());
    EXPECT_FALSE(arrow->ArrowPlacement(*camera, at, angle));
    target->GetTransform()->SetPosition({0, 50});  // far above
    EXPECT_FALSE(arrow->IsTargetOnScreen());
    ASSERT_TRUE(arrow->ArrowPlacement(*camera, at, angle));
    // A target straight above puts the arrow in the middle of the top edge, moved inwards by the
    // padding. Angle 0 points up and angles grow anticlockwise, so the target on the left below
    // gives 90.
    EXPECT_NEAR(at.x, camera->PixelWidth() / 2.f, 0.5f);
    EXPECT_NEAR(at.y, camera->PixelHeight() - arrow->padding, 0.5f);
    EXPECT_NEAR(angle, 0, 1e-3f);
    target->GetTransform()->SetPosition({-50, 0});  // far left: the arrow turns to point left
    ASSERT_TRUE(arrow->ArrowPlacement(*camera, at, angle));
    EXPECT_NEAR(at.x, arrow->padding, 0.5f);
    EXPECT_NEAR(angle, 90, 1e-3f);
    arrow->SetOffScreenSprite("Circle");
    Frames(2);
    // The target has no renderer of its own, so the one sprite counted is the arrow.
    EXPECT_EQ(Drawn().sprites, 1);
}

TEST_F(WorldEffectsTest, GhostTrailKeepsFadingCopiesWhileOn) {
    MakeCamera();
    auto runner = GameObject::Create("Runner");
    auto trail = runner->AddComponent<GhostTrail>();
    trail->interval = 0.05f;
    trail->maxGhosts = 4;
    Frames(10);
    EXPECT_TRUE(trail->Ghosts().empty());
    trail->SetOn(true);
    for (int i = 0; i < 60; ++i) {
        runner->GetTransform()->Translate({0.05f, 0, 0});
        Frames(1);
    }
    // Sixty frames last about a second, room for some twenty copies at 0.05 s each. The list stops
    // at maxGhosts, so the oldest copies must have made way.
    ASSERT_EQ(trail->Ghosts().size(), 4u);
    EXPECT_LT(trail->Ghosts().front().position.x, trail->Ghosts().back().position.x);  // oldest first
    // The runner itself has no renderer, so all four sprites are ghosts.
    EXPECT_EQ(Drawn().sprites, 4);
    trail->SetOn(false);
    // Switching off clears the copies at once, without a frame in between.
    EXPECT_TRUE(trail->Ghosts().empty());
}

}  // namespace
