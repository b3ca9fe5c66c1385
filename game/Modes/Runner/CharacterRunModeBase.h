#pragma once
#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Events/EventCallback.h"
#include "GameTool/Pooling/ePrefabPool.h"
#include "Modes/Base/CharacterCanvasController.h"
#include "Modes/Runner/CharacterRunModeMovementBase.h"
#include "Modes/Runner/RunModeTypes.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Modes {

// The player's figure in the runner. It stays where it is while the map scrolls under it; four
// box tests each frame read the ground and the walls ahead, and a small action machine runs,
// jumps, vaults, slides and lands. It is the one place a run ends: Dead with a cause, Stun, the
// chaser's seizure; it carries the shield, the speed-boost effect and the finish run.
class CharacterRunModeBase : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    enum class CharacterActionType { None = 0, Moving = 1, Jumping = 2, Sliding = 3, Parkuring = 4, WaitRevive = 5 };

    engine::Ref<engine::CapsuleCollider2D> myCollider;
    engine::Ref<engine::Rigidbody2D> myRigidbody;
    engine::Ref<GameTool::RigAnimationController> animationControl;
    engine::Ref<GameTool::AudioObjectController> audioControl;
    engine::Ref<CharacterCanvasController> canvasControl;
    engine::Ref<CharacterRunModeMovementBase> characterRunModeMovement;
    engine::Ref<engine::SkeletonAnimation> deadSkeleton;
    engine::Ref<engine::GameObject> deadSkeletonMesh;
    engine::Ref<engine::Transform> shadowObj;
    engine::Ref<engine::ParticleSystem> boostSpeedParticle;
    engine::Ref<engine::SkeletonAnimation> shieldSkeleton;
    engine::Ref<engine::Transform> mapMoveTrans;
    bool canControl = true;
    bool isDead = false;
    bool isStun = false;
    bool isStartRun = false;
    bool isBoostSpeed = false;
    bool isShieldActivated = false;
    int idSkin = 0;
    bool isGround = false, isFallNearGround = false, isFacingWall = false, isCanParkure = false;
    bool canCheckJumpdown = true;
    bool isInsideWallParkure = false;
    CharacterActionType currentAction = CharacterActionType::None;
    int hitCountBody = 0;
    uint32_t groundLayermask = 0;
    engine::Vector2 colliderSizeSlide, colliderOffsetSlide;
    engine::Vector2 originalColliderSize, originalColliderOffset;
    float maxTimeRunScream = 0, currentTimeRunScream = 0;

    // Commands, through the input gate only.
    void Jump();
    void Slide();

    void StartMovement();
    // Back on its feet for the countdown (isDead stays until RunIfRevive).
    void Revive();
    void RunIfRevive();
    // Runs on past the gate once it has landed, then dances; posts Victory as it sets off.
    void RunToVictory();
    void ActiveShield();
    void DestroyShield();
    void ActiveMagnet();
    void DisableMagnet();

    // A hazard or a chaser ends the run, unless the shield takes a cause it absorbs.
    void Dead(RunModeDeadType deadType);
    void Stun();
    // A hazard's touch: kills with the cause when what it touched is a runner; anything else
    // (another figure tagged "Player", a part of the map) is left alone. True when it was one.
    static bool Strike(engine::Collider2D& touched, RunModeDeadType cause);
    // A seizing chaser holds the runner until its attack lands.
    void StopCharacterCatch();

    void SetBoostSpeed(bool value) { isBoostSpeed = value; }
    void SetCanControl(bool value) { canControl = value; }
    void ChangeCurrentAction(CharacterActionType action) { currentAction = action; }
    void SetTriggerCollider(bool trigger);
    void SetColliderSize(float x, float y);
    void SetColliderOffset(float x, float y);
    void ActiveBoostSpeed(bool active);
    void ResetVelocityY();
    void ResetVelocityX();
    void ResetVelocity();
    void SetFreezePosition(bool x, bool y);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    virtual void HandleAnimationStateEvent(const std::string& eventName);

private:
    void SetupStart();
    static bool PastTheFinish();
    void UpdatePlayerInfo();
    void PlaceShadow();
    void RunTests();
    // The ground test under the feet (also what the finish run waits for).
    bool GroundUnderFeet() const;
    void ActionMachine();
    void RunningFrame();
    void ShowDeathBody();
    void Effect(GameTool::ePrefabPool key, engine::Transform* parent, engine::Vector3 at, bool jumpSmoke = false);
    void Vibrate();
    engine::Routine DelayCheckJumpdown();
    engine::Routine WaitGroundToVictory();
    engine::Routine Confetti();
    GameTool::EventCallback playerInfoListener_;
};

}  // namespace Modes
