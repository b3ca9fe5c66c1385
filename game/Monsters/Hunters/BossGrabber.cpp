/*
 * Runs a grab from the strike to the carry. SetAttack settles the outcome and leaves it in
 * targetAction: still set means a hit, null means a miss or a struck straw doll. SetAnimation
 * reads that, fires the matching trigger and, on a hit, has a crew victim killed at the caught
 * point. The End_Event handlers close the attack and let the monster move again unless the night
 * is over.
 */
#include "Monsters/Hunters/BossGrabber.h"

#include "Monsters/Base/MonsterNight.h"
#include "Monsters/Base/ParametersBoss.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Monsters {

void BossGrabber::SetAttack() {
    if (isAttack || isScan || isWin || isLose) return;
    isAttack = true;
    SetCanMove(false);
    isWalk = isRun = false;
    if (targetAction != nullptr) {
        engine::Vector3 target = targetAction->Position();
        engine::GameObject& hit = *targetAction->GetGameObject();
        bool straw = MonsterNight::Prey().KindOf(hit) == MonsterNight::PreyKind::Straw;
        if (grab.reachesArm) FaceToward(target);
        if (straw) {
            MonsterNight::Prey().KnockDown(hit);
            if (grab.reachesArm) MoveArm(target);
            // With the target cleared, SetAnimation plays the slip, so a doll is never carried.
            targetAction = {};
        } else {
            if (!grab.reachesArm) FaceToward(target);
            // With missChance 0.35, a roll of 0.2 misses and a roll of 0.6 hits.
            if (engine::Random::Value() < grab.missChance) {
                if (grab.reachesArm) {
                    bool targetOnLeft = GetTransform()->Position().x > target.x;
                    // The arm lands 1.5 to the monster's side of the target and 0.5 above it: a
                    // monster at x 5 striking at (2, 1) reaches for (3.5, 1.5).
                    targetMiss = {targetOnLeft ? target.x + 1.5f : target.x - 1.5f, target.y + 0.5f};
                    MoveArm({targetMiss.x, targetMiss.y, 0});
                }
                targetAction = {};
            } else if (grab.reachesArm) {
                MoveArm(target);
            }
        }
    }
    SetAnimation();
}

void BossGrabber::MoveArm(engine::Vector3 to) {
    if (ik_Attack != nullptr) ik_Attack->SetPosition(to);
}

void BossGrabber::SetAnimation() {
    if (isAttack) {
        if (targetAction != nullptr) {
            // Leaving here while the hit already plays keeps Kill from being called again for the
            // same blow.
            if (stateAnim == STATE_ANIM_BOSS::ATTACKEXACTLY) return;
            SetTrigger(ParametersBoss::AttackExactly_param);
            isCarry = true;
            // Order -1 lies below the 2 that the monster templates give their own skeleton.
            if (grab.sinksVictim)
                if (auto skin = targetAction->GetGameObject()->GetComponentInChildren<engine::SkeletonAnimation>())
                    skin->SetSortingOrder(-1);
            engine::GameObject& victim = *targetAction->GetGameObject();
            if (MonsterNight::Prey().KindOf(victim) == MonsterNight::PreyKind::Crew)
                MonsterNight::Prey().Kill(victim, typeBoss, posCaught_character.Get());
        } else if (stateAnim != STATE_ANIM_BOSS::ATTACKSLIP) {
            SetTrigger(ParametersBoss::AttackSlip_param);
        }
        return;
    }
    if (isRun || isWalk) {
        // Running wins over walking when both flags are set; a carrying monster uses one clip for
        // both.
        if (!isCarry) {
            if (isRun && stateAnim != STATE_ANIM_BOSS::RUN) SetTrigger(ParametersBoss::Run_param);
            if (!isRun && stateAnim != STATE_ANIM_BOSS::WALK) SetTrigger(ParametersBoss::Walk_param);
        } else if (stateAnim != STATE_ANIM_BOSS::RUNCARRY) {
            SetTrigger(ParametersBoss::Runcarry_param);
            if (characterCaught != nullptr) MonsterNight::Prey().CaughtRun(*characterCaught);
        }
        return;
    }
    if (!isCarry) {
        if (stateAnim != STATE_ANIM_BOSS::IDLE) SetTrigger(ParametersBoss::Idle_param);
    } else if (stateAnim != STATE_ANIM_BOSS::IDLECARRY) {
        SetTrigger(ParametersBoss::Idlecarry_param);
        if (characterCaught != nullptr) MonsterNight::Prey().CaughtIdle(*characterCaught);
    }
}

void BossGrabber::End_EventAttackExactly() {
    BossManager::End_EventAttackExactly();
    // A night that ended during the blow leaves the monster standing.
    if (NightOver()) {
        SetCanMove(false);
        return;
    }
    // Without a victim the base has set the monster walking.
    if (characterCaught != nullptr) state_machine = STATEBOSS_MACHINE::RUNCARRY;
    SetCanMove(true);
}

void BossGrabber::End_EventAttackSlip() {
    BossManager::End_EventAttackSlip();
    if (NightOver()) {
        SetCanMove(false);
        return;
    }
    // A slip leaves no victim to carry, so the monster goes back to walking.
    isWalk = true;
    state_machine = STATEBOSS_MACHINE::WALK;
    SetCanMove(true);
}

}  // namespace Monsters
