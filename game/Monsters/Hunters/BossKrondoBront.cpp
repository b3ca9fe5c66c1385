/*
 * Replaces the strike's single clip with a chain: SetAnimation starts the leap and holds a crew
 * victim, EndJumpEvent starts the punch and calls AttackState at once, and the inherited end event
 * walks on. targetAction has to last from the leap to the landing; if it is lost on the way, the
 * strike is dropped through WalkOn.
 */
#include "Monsters/Hunters/BossKrondoBront.h"

#include "Monsters/Base/MonsterNight.h"
#include "Monsters/Base/ParametersBoss.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Monsters {

BossKrondoBront::BossKrondoBront() {
    typeBoss = GameTool::BossType::KrondoBront;
    kill.runSound = GameTool::eSoundName::BossKrondoBrontAppear;
    // Makes the method callable by name, which the animation event relies on.
    RegisterMethod("EndJumpEvent", [this] { EndJumpEvent(); });
}

void BossKrondoBront::SetAnimation() {
    if (!isAttack) {
        SetMoveAnimation();
        return;
    }
    if (stateAnim == STATE_ANIM_BOSS::JUMP) return;
    stateAnim = STATE_ANIM_BOSS::JUMP;
    if (targetAction == nullptr) {
        // The target is gone: the strike is dropped and the hunt goes on.
        stateAnim = STATE_ANIM_BOSS::IDLE;
        // WalkOn clears isAttack and calls SetAnimation again, which then takes the movement
        // branch, so the recursion ends there.
        WalkOn();
        return;
    }
    SetTrigger(ParametersBoss::Jump_param);
    bool facesRight = GetTransform()->LocalScale().x >= 0;
    engine::Vector3 target = targetAction->Position();
    // Lands 1 unit short of the victim on the side the monster comes from: for a victim at x = 5
    // it lands at 4 when facing right and at 6 when facing left.
    engine::Vector3 landing{facesRight ? target.x - 1 : target.x + 1, target.y, 0};
    engine::Tweens::DOJump(engine::Ref<engine::Transform>(GetTransform()), landing, 0.5f, 1, kLeapTime)
        .SetEase(engine::Ease::Linear);
    engine::GameObject& victim = *targetAction->GetGameObject();
    if (MonsterNight::Prey().KindOf(victim) == MonsterNight::PreyKind::Crew)
        MonsterNight::Prey().HoldForCatch(victim, facesRight);
}

void BossKrondoBront::EndJumpEvent() {
    if (targetAction != nullptr) {
        if (stateAnim == STATE_ANIM_BOSS::ATTACKEXACTLY) return;
        isAttack = true;
        stateAnim = STATE_ANIM_BOSS::ATTACKEXACTLY;
        SetTrigger(ParametersBoss::AttackExactly_param);
        // The victim is dealt with here, at the landing, and not at a later point of the punch
        // clip.
        AttackState();
        return;
    }
    if (stateAnim == STATE_ANIM_BOSS::IDLE) return;
    characterCaught = {};
    stateAnim = STATE_ANIM_BOSS::IDLE;
    WalkOn();
}

void BossKrondoBront::AttackState() {
    if (targetAction == nullptr) {
        if (stateAnim == STATE_ANIM_BOSS::IDLE) return;
        characterCaught = {};
        stateAnim = STATE_ANIM_BOSS::IDLE;
        WalkOn();
        return;
    }
    engine::GameObject& hit = *targetAction->GetGameObject();
    if (MonsterNight::Prey().KindOf(hit) == MonsterNight::PreyKind::Straw) {
        MonsterNight::Prey().KnockDown(hit);
        // The doll collapses; no punch clip follows, so the monster walks on at once.
        if (stateAnim != STATE_ANIM_BOSS::IDLE) {
            stateAnim = STATE_ANIM_BOSS::IDLE;
            WalkOn();
        }
    } else {
        // Unlike the doll's branch, this one leaves isAttack set, so the monster stays put until
        // End_EventAttackExactly.
        Kill(*targetAction);
    }
    characterCaught = {};
    targetAction = {};
}

void BossKrondoBront::HandleAnimationStateEvent(engine::TrackEntry& entry, const engine::RigEvent& e) {
    // This event only times the sound and is not passed to the base.
    if (e.name == "attack") PlaySound(GameTool::eSoundName::BossPunch);
    else BossKiller::HandleAnimationStateEvent(entry, e);
}

}  // namespace Monsters
