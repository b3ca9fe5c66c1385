/*
 * Runs a trap as a chain of single cycles: each closes the hit box, waits, shows the warning,
 * opens the hit box and plays the smash clip, whose callback starts the next cycle. Arm opens and
 * closes the hit box, and the phase name is read back from that state and the warning's
 * visibility. The direction picks the clip names, so it has to be set before Start checks for the
 * smash clip.
 */
#include "Monsters/Level/BossHandKrondo.h"

#include "GameTool/Palette.h"
#include "Monsters/Base/MonsterLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"

namespace Monsters {

// Start does not call this, so a changed direction needs its own call. Offsets are local: the box
// is kReach (1.6) long, and centring it at 0.8 or -0.8 makes it run from the hand's root to 1.6 on
// one side.
void BossHandKrondo::CheckDirection() {
    engine::Vector3 scale{1, 1, 0};
    if (direction == Direction::Right) scale = {-1, 1, 0};
    else if (direction == Direction::Up) scale = {1, -1, 0};
    GetTransform()->SetLocalScale(scale);
    // The "_top" clips turn the hand over: the hit box and its warning follow the palm.
    float reach = direction == Direction::Down ? -kReach / 2 : kReach / 2;
    if (colliderAttack != nullptr)
        if (auto box = colliderAttack->GetGameObject()->GetComponent<engine::BoxCollider2D>()) box->SetOffset({0, reach});
    if (warning != nullptr) warning->GetTransform()->SetLocalPosition({0, reach, 0});
}

void BossHandKrondo::Start() {
    // Without its smash clip the cycle would never end a smash: the hit box would stay armed.
    if (animationControl == nullptr || !animationControl->HasAnimation(GetAnimAttack())) {
        engine::Log::Error("BossHandKrondo: " + GetGameObject()->Name() + " has no \"" + GetAnimAttack() +
                           "\" animation; the trap is disarmed");
        disarmed = true;
        Arm(false);
        if (warning != nullptr) warning->SetActive(false);
        return;
    }
    random_ = MonsterLook::OwnGenerator(GetTransform()->Position());
    // Keeps a single cycle under this name, since two would open and close the same hit box
    // against each other.
    StopRoutine("RandomHit");
    StartRoutine("RandomHit", RandomHit());
}

// The hit box is a trigger that is switched on with the smash, so that a figure already standing
// under the hand is hit as well as one walking in.
void BossHandKrondo::Arm(bool armed) {
    if (colliderAttack == nullptr) return;
    colliderAttack->canHit = armed;
    if (auto box = colliderAttack->GetGameObject()->GetComponent<engine::Collider2D>()) box->SetEnabled(armed);
}

bool BossHandKrondo::Armed() const { return colliderAttack != nullptr && colliderAttack->canHit; }

const char* BossHandKrondo::PhaseName() const {
    if (Armed()) return "smash";
    if (warning != nullptr && warning->ActiveSelf()) return "warning";
    return "harmless";
}

// One run is one cycle. With the default times the smash opens 3 to 5 s after the cycle begins: 2
// to 4 s harmless plus 1 s of warning.
engine::Routine BossHandKrondo::RandomHit() {
    Arm(false);
    if (animationControl != nullptr) animationControl->SetAnimation(GetAnimIdle(), false, 1);
    co_await engine::Wait(MonsterLook::Range(random_, timeMin, timeMax));
    if (warning != nullptr) warning->SetActive(true);
    co_await engine::Wait(timeWarning);
    if (warning != nullptr) warning->SetActive(false);
    Arm(true);
    // The callback comes later, when the hand may be gone or switched off, so it holds a Ref and
    // tests both before restarting.
    engine::Ref<BossHandKrondo> self(this);
    // Needs no null check: Start runs this routine only when the rig exists and has the clip.
    animationControl->SetAnimationLoopSame(GetAnimAttack(), false, 1, [self] {
        if (self != nullptr && self->GetGameObject()->ActiveInHierarchy()) self->RestartRoutine("RandomHit", self->RandomHit());
    });
    MonsterLook::Shot(audioController, GameTool::eSoundName::KrondoBrontHandAttack);
}

void BossHandKrondo::RegisterTemplate() {
    if (engine::Templates::Has("Monsters/BossHandKrondo")) return;
    engine::Templates::Register("Monsters/BossHandKrondo", [](engine::Transform* parent) {
        auto figure = MonsterLook::MakeFigure(parent, "BossHandKrondo", "Monsters/KrondoHand", 0.8f, {});
        auto root = figure.root;
        auto hand = root->AddComponent<BossHandKrondo>();
        hand->animationControl = figure.rig;
        hand->audioController = MonsterLook::Audio(*root);
        auto box = engine::GameObject::Create("HitBox", root->GetTransform());
        auto collider = box->AddComponent<engine::BoxCollider2D>();
        collider->SetIsTrigger(true);
        collider->SetSize({1.6f, kReach});
        // Fits the default direction, Left, as does the warning at 0.8; CheckDirection puts both
        // on the other side only for Down.
        collider->SetOffset({0, kReach / 2});
        hand->colliderAttack = box->AddComponent<BossColliderAttackController>();
        hand->colliderAttack->bossType = GameTool::BossType::KrondoBrontHand;
        auto warning = MonsterLook::Sprite(root->GetTransform(), "Warning", "Triangle",
                                           GameTool::Palette::Red.WithAlpha(0.8f), {0, 0.8f},
                                           {1.4f, 1.4f}, "Floor");
        hand->warning = engine::Ref<engine::GameObject>(warning->GetGameObject());
        hand->warning->SetActive(false);
        return root;
    });
}

}  // namespace Monsters
