#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Rules/NightKind.h"
#include "Data/Types/BossType.h"
#include "GameTool/Events/EventCallback.h"
#include "GameTool/Audio/eSoundName.h"
#include "Monsters/Base/STATEBOSS_MACHINE.h"
#include "Monsters/Base/STATE_ANIM_BOSS.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/rig/SkeletonAnimation.h"

namespace GameTool {
class AudioObjectController;
class RigAnimationController;
}  // namespace GameTool

namespace Monsters {

// Base of every night monster. The level keeps the spawned monsters in
// `LevelController::listMonster`; the night controller, the HUD and the result popups reach them
// only through the operations here. The object carries the tag "Boss" and a trigger collider that
// meets door switches and vent pipes. A monster sees the night, its crew and its level only through
// MonsterNight.
//
// Movement code never plays clips: it sets a trigger of `animator`; the state reached calls
// `StartAnimEvent` with its STATE_ANIM_BOSS value, which plays the clip on the skeleton, and the
// completion of a one-shot clip is the next step of the behaviour.
class BossManager : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    // Clip names of the skeleton.
    static constexpr const char* Idle = "idle";
    static constexpr const char* Run = "run";
    static constexpr const char* IdleCarry = "idle_carry";
    static constexpr const char* RunCarry = "run_carry";
    static constexpr const char* Walk = "walk";
    static constexpr const char* AttackSlip = "attack_miss";
    static constexpr const char* AttackExactly = "attack";
    static constexpr const char* Scan = "scan";
    static constexpr const char* Jump = "jump";

    engine::Ref<engine::SkeletonAnimation> ske_animation;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> posCaught_character;  // where a grabbed victim hangs
    engine::Ref<GameTool::AudioObjectController> audioControl;
    engine::Ref<GameTool::RigAnimationController> animationControl;
    engine::Ref<engine::GameObject> characterCaught;  // the crew figure being carried
    GameTool::BossType typeBoss = GameTool::BossType::None;
    STATE_ANIM_BOSS stateAnim = STATE_ANIM_BOSS::IDLE;
    STATEBOSS_MACHINE state_machine = STATEBOSS_MACHINE::IDLE;
    bool isWalk = false, isRun = false, isAttack = false, isScan = false;
    bool isWin = false, isLose = false, isHole = false;
    GameTool::NightKind nightKind = GameTool::NightKind::Keys;  // the night being played
    engine::Vector2 dir_face{0.5f, 0.5f};  // facing and size: x 0.5 right, -0.5 left
    bool isCarry = false;
    engine::Vector2 radiusAttack{6, 4.5f};
    engine::Vector2 radiusDetect{12, 10};
    engine::Ref<engine::Transform> posOriginRaycast;  // centre of both search boxes
    float currentSpeed = 4;
    float plusSpeed = 0;
    std::vector<engine::Ref<engine::Collider2D>> targetInViewRadius;
    std::vector<engine::Ref<engine::Transform>> lstTargetAttack;
    engine::Ref<engine::Transform> targetAction;  // the strike target; after a hit, the victim
    engine::Ref<engine::Transform> targetPursue;  // the chase target
    uint32_t targetLayer = 0;  // crew characters and straw dolls
    uint32_t layerWall = 0;    // what blocks a strike
    bool isStopMove = false;
    engine::Ref<engine::GameObject> doorObj;  // the door whose switch is being scanned
    engine::Vector3 startPosMove;            // where a carried victim goes: the nearest vent pipe
    float skillSpeed = 0;
    float percentAnimSpeed = 0;  // added to the time scale of the walking and running clips

    // Sounds played on `audioControl`, newest last (the state dump and the tests read them).
    std::vector<GameTool::eSoundName> soundsPlayed;

    BossManager();

    virtual void SetAnimation() {}
    virtual void SetAttack() {}
    virtual void UseSkill() {}
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    virtual void HandleAnimationStateEvent(engine::TrackEntry& entry, const engine::RigEvent& e);
    // Listener of PlayerRevive: lets go of the player's figure if carried.
    virtual void CheckCharRevive();
    void OnTriggerStay2D(engine::Collider2D& other) override;
    virtual void GlobalLight_Skill() {}
    virtual void Accelation_Skill() {}
    // The player took extra time.
    virtual void MoreTime();
    virtual void CheckEndGame();
    virtual void End_EventAttackExactly();
    virtual void End_EventAttackSlip();
    virtual void ScanState();
    virtual void EndScanEvent();
    // The night is lost at time-up: the monsters won. Ignored once won or lost.
    virtual void WinState();
    // The crew won. Ignored once won or lost.
    virtual void LoseState();
    virtual void AttackState() {}

    // Called by every state of the animation-state machine: stores the state and plays its clip.
    void StartAnimEvent(int state);
    void SetAnimationStateEvent();
    void MonsterFootStep_L();
    void MonsterFootStep_R();
    void CharacterTalk();
    // The summoned dummy at the monster's position (pool key "DummyBoss").
    void InstantiateDummyBoss();

    // The path agent may move (false for the kinds without one).
    virtual bool CanMove() const { return !isStopMove; }
    // For the state dump: "idle", "walk", "run", "attack", "scan", "carry", "win", "lose".
    virtual const char* StateName() const;
    // The monster's entry in the state dump's "night" monster list.
    virtual nlohmann::ordered_json DumpEntry() const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void PlaySound(GameTool::eSoundName name);
    void SetTrigger(const char* trigger);
    // Back to the entry state of the animation-state machine, evaluated at once.
    void ResetAnimator();
    // Turns toward a point by the facing rule (equal x keeps the facing).
    void FaceToward(engine::Vector3 target);
    void ApplyFacing();
    // The night is over for this monster.
    bool NightOver() const { return isWin || isLose; }
    // A clip that ends after the night is over leaves the monster in its result state.
    void HoldResultState();
    // Lets go of a dead victim at the end of the night (invisible after a loss).
    void ReleaseDeadVictim(bool fade);

private:
    void OnPlayerRevive(engine::Component* sender, const std::any& param);
    void DropIntoPipe(engine::Collider2D& pipe);

    GameTool::EventCallback reviveListener_;
    bool listening_ = false;
    bool eventsHooked_ = false;
};

}  // namespace Monsters
