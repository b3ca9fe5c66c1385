/*
 * Runs small visual components on real scene objects and checks what they do to transforms, shadow
 * casters and sprite materials. Most steps set a public field or move an object, let a frame pass
 * so the component can react, then read the result. Smoke aiming, the shadow lookup and the
 * material change are called directly and take effect without a frame. Log captures cover the
 * cases where a needed object is absent.
 */
#include <gtest/gtest.h>

#include "Presentation/Rig/ChangeMaterials.h"
#include "Presentation/World/OcclusionShadowCaster.h"
#include "Presentation/Effects/RotateObjectController.h"
#include "Presentation/Effects/SmokeJumpUpController.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RenderTest.h"

using namespace engine;
using namespace GameTool;

namespace {
class VisualComponentsTest : public RenderTest {};
}  // namespace

TEST_F(VisualComponentsTest, RotationTurnsClockwiseWhileTravellingRightOrUp) {
    struct Case {
        const char* name;
        Vector3 stepPerFrame;
        bool right;
    };
    // Sideways movement decides first: right and down counts as right, left and up does not. Only
    // without sideways movement does going up count as right, and standing still does not.
    const Case cases[] = {
        {"straight up", {0, 0.1f, 0}, true},
        {"standing still", {0, 0, 0}, false},
        {"right and down", {0.1f, -0.3f, 0}, true},
        {"left and up", {-0.1f, 0.3f, 0}, false},
        {"straight down", {0, -0.1f, 0}, false},
    };
    for (const Case& c : cases) {
        auto go = GameObject::Create(c.name);
        go->GetTransform()->SetPosition({1, 1, 0});
        auto rotor = go->AddComponent<RotateObjectController>();
        rotor->rotateSpeed = 60;
        Frames(1);  // starts: both positions at the start point
        EXPECT_EQ(rotor->previousPos, Vector2(1, 1)) << c.name;
        // The rotation is read after the starting frame, so that frame's own turn stays out of the
        // measured 30 degrees.
        float before = go->GetTransform()->LocalRotation();
        for (int i = 0; i < 30; ++i) {
            go->GetTransform()->Translate(c.stepPerFrame);
            Frames(1);
        }
        float turned = go->GetTransform()->LocalRotation() - before;
        EXPECT_EQ(rotor->isDirectionRight, c.right) << c.name;
        EXPECT_NEAR(turned, c.right ? -30.f : 30.f, 1e-3f) << c.name;  // 60 degrees a second for half a second
    }
}

TEST_F(VisualComponentsTest, RotationWithoutDirectionCheckKeepsItsDirection) {
    auto go = GameObject::Create("Wheel");
    auto rotor = go->AddComponent<RotateObjectController>();
    // With the check off the flag set by hand must survive, and a clockwise turn shows as a
    // negative angle.
    rotor->canCheckDirectionRotate = false;
    rotor->isDirectionRight = true;
    Frames(1);
    for (int i = 0; i < 6; ++i) Frames(1);  // standing still would otherwise turn it back
    EXPECT_TRUE(rotor->isDirectionRight);
    EXPECT_LT(go->GetTransform()->LocalRotation(), 0);
}

TEST_F(VisualComponentsTest, SmokePointsAtItsTarget) {
    auto holder = GameObject::Create("Jump")->AddComponent<SmokeJumpUpController>();
    auto smoke = GameObject::Create("Smoke", holder->GetTransform());
    smoke->GetTransform()->SetLocalPosition({1, 2, 0});
    holder->smokeRotateTrans = smoke->GetTransform();
    struct Case {
        Vector2 target;
        float angle;
    };
    // Angles are measured from straight up, counterclockwise positive, as seen from the smoke at
    // (1, 2). The target (2, 3) lies one right and one up of it, which gives -45.
    for (const Case& c : {Case{{1, 7}, 0}, Case{{6, 2}, -90}, Case{{-4, 2}, 90}, Case{{2, 3}, -45}}) {
        holder->SetRotateSmoke(c.target);
        EXPECT_NEAR(smoke->GetTransform()->Rotation(), c.angle, 1e-3f) << c.target.x << "," << c.target.y;
    }
    LogCapture log;
    holder->smokeRotateTrans = nullptr;
    holder->SetRotateSmoke({0, 0});
    EXPECT_TRUE(log.Contains("has no smoke transform"));
}

TEST_F(VisualComponentsTest, ShadowIsOnOnlyWhileTheRendererIsOnScreen) {
    // The camera defines what counts as on screen for the moves below.
    MakeCamera();
    auto parent = GameObject::Create("Crate");
    auto caster = parent->AddComponent<ShadowCaster2D>();
    auto body = GameObject::Create("Body", parent->GetTransform());
    body->AddComponent<SpriteRenderer>()->SetSprite("Square");
    auto occlusion = body->AddComponent<OcclusionShadowCaster>();
    // The caster sits on the parent, not on the body itself, so the lookup has to reach up the
    // tree.
    occlusion->LoadShadowComponent();
    ASSERT_EQ(occlusion->shadow, caster.Get());

    // Moving the parent carries the body's renderer along, and the renderer's visibility is what
    // switches the parent's caster.
    parent->GetTransform()->SetPosition({20, 0, 0});  // starts off screen: shadow off from the start
    Frames(1);
    EXPECT_FALSE(caster->Enabled());
    parent->GetTransform()->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(caster->Enabled());
    parent->GetTransform()->SetPosition({0, -20, 0});
    Frames(1);
    EXPECT_FALSE(caster->Enabled());

    LogCapture log;
    auto orphan = GameObject::Create("Orphan")->AddComponent<OcclusionShadowCaster>();
    orphan->LoadShadowComponent();
    EXPECT_EQ(orphan->shadow, nullptr);
    EXPECT_TRUE(log.Contains("finds no ShadowCaster2D"));
    Frames(1);  // without a shadow or a renderer it does nothing
}

TEST_F(VisualComponentsTest, ChangeMaterialReachesEverySpriteOfTheTree) {
    auto root = GameObject::Create("Root");
    auto a = root->AddComponent<SpriteRenderer>();
    auto child = GameObject::Create("Child", root->GetTransform());
    auto b = child->AddComponent<SpriteRenderer>();
    auto hidden = GameObject::Create("Hidden", child->GetTransform());
    auto c = hidden->AddComponent<SpriteRenderer>();
    // Hidden is inactive and two levels down, so the change has to include inactive objects and go
    // deeper than direct children.
    hidden->SetActive(false);
    // Other stands outside the root's tree and must keep its material.
    auto other = GameObject::Create("Other")->AddComponent<SpriteRenderer>();
    auto changer = root->AddComponent<ChangeMaterials>();
    changer->targetMaterial = "Sprite-Lit";
    changer->ChangeMaterial();
    EXPECT_EQ(a->Material(), "Sprite-Lit");
    EXPECT_EQ(b->Material(), "Sprite-Lit");
    EXPECT_EQ(c->Material(), "Sprite-Lit");
    EXPECT_EQ(other->Material(), "");
}
