/*
 * Turns stick or keyboard input into movement and strikes for a monster that the player steers.
 * Update reads the input into move_arrow and picks the nearest target, while FixedUpdate applies
 * the velocity. SetAttack checks the target again and raises isAttack, which holds off both
 * updates until that flag is cleared. SetAnimation chooses what to play from the flags and
 * targetAction, and on a hit it also carries out the kill and the win check.
 */
#include "Monsters/Steered/BossControl.h"

#include <algorithm>

#include "Monsters/Base/MonsterNight.h"
#include "Monsters/Base/ParametersBoss.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

namespace Monsters {

namespace {
bool IsStraw(const engine::Transform& t) {
    return MonsterNight::Prey().KindOf(*t.GetGameObject()) == MonsterNight::PreyKind::Straw;
}
bool IsZero(engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void BossControl::Start() {
    BossManager::Start();
    Init();
}

void BossControl::Init() {
    SetAnimation();
    RestartRoutine("WaitJoystick", WaitJoystick());
    CheckDataSkill();
}

// As long as `joystick` is null, GetIndexJoystick falls back to the keyboard axes, so the monster
// can be steered during this wait.
engine::Routine BossControl::WaitJoystick() {
    auto handedOver = engine::WaitUntil([] { return MonsterNight::Night().Joystick() != nullptr; });
    co_await handedOver;
    joystick = MonsterNight::Night().Joystick();
}

void BossControl::CheckDataSkill() {
    for (GameTool::SkillNameType skill : MonsterNight::Night().Boosters()) {
        if (skill == GameTool::SkillNameType::ShowMap) GlobalLight_Skill();
        else if (skill == GameTool::SkillNameType::BoostSpeed) Accelation_Skill();
    }
}

void BossControl::Update() {
    if (isAttack || isStopMove || isWin || isLose) return;
    GetIndexJoystick();
    CheckTargetAttack();
}

void BossControl::FixedUpdate() {
    if (isRun && !isAttack && !isStopMove) Move_rb2D();
}

// The stick goes before the keyboard: the axes are read only when the stick is missing or shorter
// than 0.00001, the root of the 1e-10 that IsZero compares with. SetAnimation is called just when
// isRun flips.
void BossControl::GetIndexJoystick() {
    engine::Vector3 stick = joystick != nullptr ? joystick->GetInput() : engine::Vector3{};
    move_arrow = IsZero({stick.x, stick.y})
                     ? engine::Vector2{engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")}
                     : engine::Vector2{stick.x, stick.y};
    if (IsZero(move_arrow)) {
        if (isRun) {
            isRun = false;
            SetAnimation();
        }
        if (skillSpeed != 0 && GhostOn()) SetGhost(false);
        return;
    }
    if (!isRun) {
        isRun = true;
        SetAnimation();
    }
}

// Speed follows the animation state, not isCarry. With currentSpeed 5, plusSpeed 1 and skillSpeed
// 2, RUN gives 7 and RUNCARRY gives 8; in other states the velocity is not touched here.
void BossControl::Move_rb2D() {
    if (move_arrow.x == 0 && move_arrow.y == 0) return;
    engine::Vector2 dir = move_arrow.Normalized();
    if (rb2D != nullptr) {
        if (stateAnim == STATE_ANIM_BOSS::RUN) rb2D->SetVelocity(dir * (currentSpeed + skillSpeed));
        else if (stateAnim == STATE_ANIM_BOSS::RUNCARRY) rb2D->SetVelocity(dir * (currentSpeed + plusSpeed + skillSpeed));
    }
    // Purely vertical input leaves dir_face.x alone, so the monster keeps facing the way it last
    // went.
    if (move_arrow.x > 0) dir_face.x = 0.5f;
    else if (move_arrow.x < 0) dir_face.x = -0.5f;
    if (dir_face.x != 0) ApplyFacing();
    bool running = stateAnim == STATE_ANIM_BOSS::RUN || stateAnim == STATE_ANIM_BOSS::RUNCARRY;
    if (skillSpeed != 0 && !GhostOn() && running) SetGhost(true);
}

void BossControl::CollectTargets() {
    engine::Transform* origin = posOriginRaycast != nullptr ? posOriginRaycast.Get() : GetTransform();
    int n = engine::Physics2D::OverlapBoxNonAlloc(Flat(origin->Position()), radiusAttack, 0, targetInViewRadius, 32,
                                                  targetLayer);
    // Cuts the buffer to the real hits, so that leftover slots are not taken for targets: 32 slots
    // with n = 3 become 3, and a negative n becomes 0.
    targetInViewRadius.resize(size_t(std::max(0, std::min(n, int(targetInViewRadius.size())))));
    lstTargetAttack.clear();
    engine::Vector2 self = Flat(GetTransform()->Position());
    for (auto& hit : targetInViewRadius) {
        if (hit == nullptr) continue;
        // Only live crew figures and standing dolls (the stand-in crew shares the "Default" layer).
        const engine::GameObject& go = *hit->GetGameObject();
        const MonsterNight::PreyView& prey = MonsterNight::Prey();
        if (prey.KindOf(go) == MonsterNight::PreyKind::None || prey.IsDown(go)) continue;
        if (engine::Physics2D::Linecast(self, Flat(hit->GetTransform()->Position()), layerWall)) continue;
        lstTargetAttack.emplace_back(hit->GetTransform());
    }
}

void BossControl::CheckTargetAttack() {
    CollectTargets();
    engine::Vector2 self = Flat(GetTransform()->Position());
    if (lstTargetAttack.empty()) {
        if (WarningShown()) {
            targetAction = {};
            ShowWarning(false);
        }
        return;
    }
    // Clearing the target first lets the first candidate in without a comparison against the
    // minTarget of an earlier frame. Distances 3, 1.5 and 2 select 3, then 1.5, and stay there; on
    // a tie the earlier one is kept.
    targetAction = {};
    for (auto& t : lstTargetAttack) {
        float d = (Flat(t->Position()) - self).Magnitude();
        if (targetAction == nullptr || d < minTarget) {
            targetAction = t;
            minTarget = d;
        }
    }
    // While carrying, SetAttack refuses to strike, so no new warning is raised.
    if (!WarningShown() && !isCarry) ShowWarning(true);
}

void BossControl::SetAttack() {
    if (isAttack || isScan || isCarry || isWin || isLose) return;
    // The blow lands only on a target still in reach: one that left the box since the warning
    // (or a stale one kept while no warning showed) makes this strike a miss.
    CollectTargets();
    if (std::find(lstTargetAttack.begin(), lstTargetAttack.end(), targetAction) == lstTargetAttack.end())
        targetAction = {};
    auto moveArm = [this](engine::Vector3 to) {
        if (ik_Attack != nullptr) ik_Attack->SetPosition(to);
    };
    // A straw target is knocked down and then removed from targetAction, which makes SetAnimation
    // play the slip instead of the grab. Where an arm is used, it must be moved before that
    // removal, because it needs the target's position.
    if (!control.reachesArm) {
        if (targetAction != nullptr && IsStraw(*targetAction)) {
            MonsterNight::Prey().KnockDown(*targetAction->GetGameObject());
            targetAction = {};
        }
    } else if (targetAction == nullptr) {
        targetMiss = {8, 1};
        if (ik_Attack != nullptr) ik_Attack->SetLocalPosition({targetMiss.x, targetMiss.y, 0});
    } else if (IsStraw(*targetAction)) {
        MonsterNight::Prey().KnockDown(*targetAction->GetGameObject());
        moveArm(targetAction->Position());
        targetAction = {};
    } else {
        moveArm(targetAction->Position());
    }
    isRun = false;
    // Must be set before SetAnimation is called; otherwise that method takes its run and idle
    // branch and no grab or kill happens.
    isAttack = true;
    if (rb2D != nullptr) rb2D->SetVelocity({0, 0});
    SetAnimation();
}

// Outside an attack, isRun and isCarry select one of four states, and a trigger is sent only if
// stateAnim is not already that state. The two carry states also pass the matching pose on to the
// caught character.
void BossControl::SetAnimation() {
    if (!isAttack) {
        if (isRun) {
            if (!isCarry) {
                if (stateAnim != STATE_ANIM_BOSS::RUN) SetTrigger(ParametersBoss::Run_param);
            } else if (stateAnim != STATE_ANIM_BOSS::RUNCARRY) {
                SetTrigger(ParametersBoss::Runcarry_param);
                if (characterCaught != nullptr) MonsterNight::Prey().CaughtRun(*characterCaught);
            }
        } else if (!isCarry) {
            if (stateAnim != STATE_ANIM_BOSS::IDLE) SetTrigger(ParametersBoss::Idle_param);
        } else if (stateAnim != STATE_ANIM_BOSS::IDLECARRY) {
            SetTrigger(ParametersBoss::Idlecarry_param);
            if (characterCaught != nullptr) MonsterNight::Prey().CaughtIdle(*characterCaught);
        }
        return;
    }
    if (targetAction != nullptr) {
        // Leaving here keeps the kill and the win check from running again for a grab that is
        // already playing.
        if (stateAnim == STATE_ANIM_BOSS::ATTACKEXACTLY) return;
        SetTrigger(ParametersBoss::AttackExactly_param);
        isCarry = true;
        if (control.sinksVictim)
            if (auto skin = targetAction->GetGameObject()->GetComponentInChildren<engine::SkeletonAnimation>())
                skin->SetSortingOrder(-1);
        engine::GameObject& victim = *targetAction->GetGameObject();
        if (MonsterNight::Prey().KindOf(victim) == MonsterNight::PreyKind::Crew)
            MonsterNight::Prey().Kill(victim, typeBoss, posCaught_character.Get());
        const MonsterNight::NightView& night = MonsterNight::Night();
        // The kill counts only if the player's side, as a number, equals ownSide; for Cratey that
        // is 4.
        if (night.Exists() && int(night.PlayerSide()) == control.ownSide) night.CheckWin(control.ownSide, 1);
    } else if (stateAnim != STATE_ANIM_BOSS::ATTACKSLIP) {
        SetTrigger(ParametersBoss::AttackSlip_param);
    }
}

void BossControl::End_EventAttackExactly() {
    BossManager::End_EventAttackExactly();
    // Update returns early during an attack, so a warning shown before the blow would otherwise
    // stay up until the attack is over.
    ShowWarning(false);
}

void BossControl::WinState() {
    BossManager::WinState();
    ShowWarning(false);
    SetGhost(false);
    if (rb2D != nullptr) rb2D->SetVelocity({0, 0});
}

void BossControl::LoseState() {
    BossManager::LoseState();
    ShowWarning(false);
    SetGhost(false);
    if (rb2D != nullptr) rb2D->SetVelocity({0, 0});
}

// Clears the two flags that made Update return early, so steering works again; isWin is left as it
// is.
void BossControl::MoreTime() {
    isLose = false;
    ResetAnimator();
    isStopMove = false;
}

void BossControl::GlobalLight_Skill() {
    if (lightBodyNormal == nullptr) return;
    lightBodyNormal->shadowIntensity = 0;
    // Equal inner and outer radii leave no falloff band between them.
    lightBodyNormal->pointLightInnerRadius = 100;
    lightBodyNormal->pointLightOuterRadius = 100;
}

void BossControl::Accelation_Skill() {
    skillSpeed = MonsterNight::Night().BoostSpeed();
    percentAnimSpeed = kBoostAnimSpeed;
}

void BossControl::ShowWarning(bool show) {
    if (warningAttack == nullptr) return;
    warningAttack->SetActive(show);
    if (!show) return;
    engine::Ref<engine::Transform> marker(warningAttack->GetTransform());
    // The pulse loops without end, so the old one is killed before a new one starts; otherwise two
    // would drive the same scale. Resetting to 1 makes it swing between 1 and 1.3, 0.25 seconds
    // each way.
    engine::Tweens::KillByTarget(marker);
    marker->SetLocalScale({1, 1, 1});
    engine::Tweens::DOScale(marker, 1.3f, 0.25f).SetLoops(-1, engine::LoopType::Yoyo);
}

void BossControl::SetGhost(bool on) {
    if (ske_animation != nullptr) ske_animation->SetGhostTrail(on);
}

}  // namespace Monsters
