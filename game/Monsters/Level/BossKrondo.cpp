/*
 * Watches a circle around a striker and answers a player inside it with one blow at a time.
 * isAttacking means ready: Attack clears it and plays the clip, the clip's "attack" event starts
 * HitRoutine, and that routine opens the hit box, closes it and sets the flag again. The clip must
 * therefore carry that event, or no second blow follows.
 */
#include "Monsters/Level/BossKrondo.h"

#include "GameTool/TagName.h"
#include "Monsters/Base/BossColliderAttackController.h"
#include "Monsters/Base/MonsterLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace Monsters {

void BossKrondo::Awake() { SubscribeEvents(); }

void BossKrondo::Start() { SubscribeEvents(); }

// Once per object (the rig keeps one handler per owner and key); fields set after creation are
// caught up at start.
void BossKrondo::SubscribeEvents() {
    if (skeKrondo == nullptr) return;
    engine::Ref<BossKrondo> self(this);
    skeKrondo->SetAnimationStateEvent(engine::Ref<engine::Object>(this), [self](engine::TrackEntry&, const engine::RigEvent& e) {
        if (self != nullptr && e.name == "attack") self->StartRoutine("HitRoutine", self->HitRoutine());
    });
}

// One tagged collider is enough, so the loop stops at the first. The search runs every frame, but
// while a blow is under way isAttacking is false and a find changes nothing.
void BossKrondo::Update() {
    engine::Vector3 p = GetTransform()->Position();
    int n = engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, kReach, results_, 10);
    for (int i = 0; i < n && i < int(results_.size()); ++i) {
        if (results_[size_t(i)] == nullptr || !results_[size_t(i)]->GetGameObject()->CompareTag(GameTool::TagName::Player))
            continue;
        if (isAttacking) Attack();
        break;
    }
}

void BossKrondo::Attack() {
    isAttacking = false;
    if (skeKrondo == nullptr) return;
    skeKrondo->SetAnimationLoopSame(AttackAnim, false, 1);
    skeKrondo->AddAnimation(IdleAnim, true, 0, 1);  // back to its stance once the blow is over
}

// Readiness returns 0.4 s after the event and not at the clip's end, so a player who stays in
// reach can be struck again from then on.
engine::Routine BossKrondo::HitRoutine() {
    if (attackCol != nullptr) attackCol->SetEnabled(true);
    co_await engine::Wait(kHitSeconds);
    if (attackCol != nullptr) attackCol->SetEnabled(false);
    isAttacking = true;
}

void BossKrondo::Run() {
    isRunning = true;
    if (skeKrondo != nullptr) skeKrondo->SetAnimation(RunAnim, true, 1);
}

void BossKrondo::Idle() {
    if (rgb2D != nullptr) rgb2D->SetVelocity({0, 0});
    isRunning = false;
    if (skeKrondo != nullptr) skeKrondo->SetAnimation(IdleAnim, true, 1);
}

void BossKrondo::RegisterTemplate() {
    if (engine::Templates::Has("Monsters/BossKrondo")) return;
    engine::Templates::Register("Monsters/BossKrondo", [](engine::Transform* parent) {
        auto figure = MonsterLook::MakeFigure(parent, "BossKrondo", "Monsters/KrondoBront", 0.8f, {1.6f, 0.7f});
        auto root = figure.root;
        auto rig = figure.rig;
        engine::Rigidbody2DDef def;
        // A kinematic body is not pushed by forces or collisions, so the striker holds its place.
        def.bodyType = engine::RigidbodyType2D::Kinematic;
        auto body = root->AddComponent<engine::Rigidbody2D>();
        body->Apply(def);
        auto hit = engine::GameObject::Create("AttackCol", root->GetTransform());
        auto col = hit->AddComponent<engine::CircleCollider2D>();
        col->SetIsTrigger(true);
        col->SetRadius(kReach);
        // Centred 0.6 above the root, the circle spans from 1.1 below it to 2.3 above, while
        // Update searches around the root itself.
        col->SetOffset({0, 0.6f});
        col->SetEnabled(false);
        auto box = hit->AddComponent<BossColliderAttackController>();
        box->bossType = GameTool::BossType::KrondoBront;
        box->canHit = true;  // the collider itself opens and closes with the blow
        auto krondo = root->AddComponent<BossKrondo>();
        krondo->skeKrondo = rig;
        krondo->rgb2D = body;
        krondo->attackCol = col;
        // Neither Awake nor Start sets a clip, so the stance has to begin here.
        rig->SetAnimation(IdleAnim, true, 1);
        return root;
    });
}

}  // namespace Monsters
