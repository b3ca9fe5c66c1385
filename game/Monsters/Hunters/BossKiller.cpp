/*
 * Runs a strike that ends on the spot: SetAttack stops the agent and starts the clip, AttackState
 * lands the blow, and an end event hands over to WalkOn. targetAction links the steps, and
 * stateAnim keeps a clip from being triggered twice in a row.
 */
#include "Monsters/Hunters/BossKiller.h"

#include <cmath>

#include "Monsters/Base/MonsterNight.h"
#include "Monsters/Base/ParametersBoss.h"
#include "engine/core/GameObject.h"

namespace Monsters {
using GameTool::eSoundName;

void BossKiller::SetAttack() {
    if (isAttack || isScan || isWin || isLose) return;
    isAttack = true;
    SetCanMove(false);
    // With both flags down, the monster counts as neither walking nor running until WalkOn sets
    // isWalk again.
    isWalk = isRun = false;
    if (targetAction != nullptr) FaceToward(targetAction->Position());
    SetAnimation();
}

void BossKiller::SetAnimation() {
    if (!isAttack) {
        SetMoveAnimation();
        return;
    }
    if (targetAction != nullptr) {
        if (stateAnim == STATE_ANIM_BOSS::ATTACKEXACTLY) return;
        stateAnim = STATE_ANIM_BOSS::ATTACKEXACTLY;
        SetTrigger(ParametersBoss::AttackExactly_param);
    } else if (stateAnim != STATE_ANIM_BOSS::ATTACKSLIP) {
        stateAnim = STATE_ANIM_BOSS::ATTACKSLIP;
        SetTrigger(ParametersBoss::AttackSlip_param);
    }
}

void BossKiller::SetMoveAnimation() {
    // The stateAnim test in each branch makes repeated calls harmless, so the run sound plays on
    // entering the run and not on each call.
    if (isRun) {
        if (stateAnim == STATE_ANIM_BOSS::RUN) return;
        stateAnim = STATE_ANIM_BOSS::RUN;
        SetTrigger(ParametersBoss::Run_param);
        if (kill.runSound != eSoundName::None) PlaySound(kill.runSound);
    } else if (isWalk) {
        if (stateAnim == STATE_ANIM_BOSS::WALK) return;
        stateAnim = STATE_ANIM_BOSS::WALK;
        SetTrigger(ParametersBoss::Walk_param);
    } else if (stateAnim != STATE_ANIM_BOSS::IDLE) {
        stateAnim = STATE_ANIM_BOSS::IDLE;
        SetTrigger(ParametersBoss::Idle_param);
    }
}

void BossKiller::AttackState() {
    PlayBlowSound();
    if (targetAction == nullptr) return;
    engine::GameObject& hit = *targetAction->GetGameObject();
    // A straw doll is knocked down before the window is tested, so it falls even when the blow is
    // out of reach.
    if (MonsterNight::Prey().KindOf(hit) == MonsterNight::PreyKind::Straw) MonsterNight::Prey().KnockDown(hit);
    engine::Vector3 self = GetTransform()->Position(), target = targetAction->Position();
    // Each axis is tested by itself: with a window of 2.5 by 1.2, offsets of 2 and 1 hit, while 2
    // and 1.5 miss.
    if (std::fabs(self.x - target.x) <= kill.hitWindow.x && std::fabs(self.y - target.y) <= kill.hitWindow.y) {
        Kill(*targetAction);
        if (kill.killSound != eSoundName::None) PlaySound(kill.killSound);
    }
    // Cleared after a hit and a miss alike, so a repeated blow event finds no target and only
    // plays its sound.
    characterCaught = {};
    targetAction = {};
}

void BossKiller::Kill(engine::Transform& target) {
    if (auto skin = target.GetGameObject()->GetComponentInChildren<engine::SkeletonAnimation>()) skin->SetSortingOrder(-1);
    engine::GameObject& victim = *target.GetGameObject();
    if (MonsterNight::Prey().KindOf(victim) == MonsterNight::PreyKind::Crew)
        MonsterNight::Prey().Kill(victim, typeBoss, posCaught_character.Get());
}

void BossKiller::End_EventAttackExactly() {
    if (NightOver()) {
        WalkOn();  // holds the result state with the agent stopped
        return;
    }
    isStopMove = false;
    isAttack = false;
    // The animator is reset before WalkOn, whose SetAnimation then sets the walk trigger; the
    // other way round the reset would come after that trigger.
    ResetAnimator();
    WalkOn();
}

void BossKiller::End_EventAttackSlip() {
    BossManager::End_EventAttackSlip();
    WalkOn();
}

void BossKiller::LoseState() {
    // Read before the base call, which may change the flags, so the sound is skipped if the night
    // had already been won or lost.
    bool already = isWin || isLose;
    BossHunter::LoseState();
    if (!already && kill.loseSound != eSoundName::None) PlaySound(kill.loseSound);
}

}  // namespace Monsters
