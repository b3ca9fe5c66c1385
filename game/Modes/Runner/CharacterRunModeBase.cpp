/*
 * Runs the player's character in runner mode: its probes, its action state, and its death, revival
 * and victory. Each frame Update places the shadow, probes the ground and walls with overlap
 * boxes, then lets the state machine act on currentAction. Jump and Slide leave the Moving state,
 * and the machine brings the runner back through callbacks from the movement component's landing
 * animations. Dead and Stun drop to None; Revive then parks the runner in WaitRevive until
 * RunIfRevive sets it running. Other objects learn of these changes through bus events and the
 * flow manager's isStopCheck.
 */
#include "Modes/Runner/CharacterRunModeBase.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/VibrationManager.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Pooling/BasePooling.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/Utils.h"
#include "Modes/Runner/RunModeGameManager.h"
#include "Modes/Runner/RunModeLevelController.h"
#include "Presentation/Effects/SmokeJumpUpController.h"
#include "Presentation/Rig/CharacterAnimState.h"
#include "Presentation/Rig/CharacterSkinPath.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

namespace Modes {

using Action = CharacterRunModeBase::CharacterActionType;
using GameTool::CharacterAnimState;
using GameTool::eSoundName;
using GameTool::EventID;

namespace {
// Gives an empty reference when the manager has no instance, so callers test for null instead of
// checking the singleton themselves.
engine::Ref<RunModeGameManager> Flow() {
    return RunModeGameManager::IsInstanceValid() ? RunModeGameManager::Instance() : engine::Ref<RunModeGameManager>();
}
}  // namespace

void CharacterRunModeBase::Start() {
    SetupStart();
    // SetupStart has already filled in the name once; the listener covers later changes to the
    // profile.
    playerInfoListener_ = GameTool::EventCallback::Bind(this, &CharacterRunModeBase::UpdatePlayerInfo);
    GameTool::EventDispatcher::RegisterListener(EventID::UpdatePlayerInfo, playerInfoListener_);
}

void CharacterRunModeBase::OnDestroy() {
    if (!playerInfoListener_.IsEmpty()) GameTool::EventDispatcher::RemoveListener(EventID::UpdatePlayerInfo, playerInfoListener_);
}

void CharacterRunModeBase::SetupStart() {
    if (RunModeLevelController::IsInstanceValid()) mapMoveTrans = RunModeLevelController::Instance()->mapMoveTrans;
    if (myCollider != nullptr) {
        // Captured before a slide can shrink the collider. The slide's end and Revive both restore
        // from these two values.
        originalColliderSize = myCollider->Size();
        originalColliderOffset = myCollider->Offset();
    }
    if (characterRunModeMovement != nullptr) characterRunModeMovement->Idle();
    if (animationControl != nullptr) animationControl->ActiveSkeleton(true);
    if (deadSkeletonMesh != nullptr) deadSkeletonMesh->SetActive(false);
    ActiveBoostSpeed(false);
    if (GameTool::GameData::IsInstanceValid()) idSkin = GameTool::GameData::Instance()->SkinSelectedID();
    if (GameTool::MixSkinManager::IsInstanceValid()) {
        // The live and the dead skeleton get the same skin id appended to their own path, so the
        // body shown at death matches the runner. An id of 3 gives each path the ending "3".
        auto skins = GameTool::MixSkinManager::Instance();
        if (animationControl != nullptr && animationControl->rigSkeleton != nullptr)
            skins->SetSkinSkeleton(animationControl->rigSkeleton,
                                   {GameTool::CharacterSkinPath::SkinCharacterPath + std::to_string(idSkin)});
        if (deadSkeleton != nullptr)
            skins->SetSkinSkeleton(deadSkeleton, {GameTool::CharacterSkinPath::SkinCharacterDiePath + std::to_string(idSkin)});
    }
    if (animationControl != nullptr) {
        // The callback holds a reference and tests it, since an animation event may arrive after
        // the runner is gone.
        engine::Ref<CharacterRunModeBase> self(this);
        animationControl->SetAnimationStateEvent(self, [self](engine::TrackEntry&, const engine::RigEvent& e) {
            if (self != nullptr) self->HandleAnimationStateEvent(e.name);
        });
    }
    UpdatePlayerInfo();
}

void CharacterRunModeBase::UpdatePlayerInfo() {
    if (canvasControl != nullptr && GameTool::GameData::IsInstanceValid())
        canvasControl->SetCharacterNameText(GameTool::GameData::Instance()->PlayerName());
}

void CharacterRunModeBase::Update() {
    // The shadow is placed ahead of the flow check, so it keeps following the runner while the run
    // itself is halted.
    PlaceShadow();
    auto flow = Flow();
    if (flow == nullptr || !flow->IsCanCheck()) return;
    // The probes run even when the runner is dead, stunned or out of control; only the state
    // machine is held back.
    RunTests();
    if (canControl && !isDead && !isStun) ActionMachine();
}

void CharacterRunModeBase::PlaceShadow() {
    if (shadowObj == nullptr || !shadowObj->GetGameObject()->ActiveInHierarchy()) return;
    engine::Vector3 p = GetTransform()->Position();
    // The ray looks 100 units straight down. With no ground in reach the shadow stays where it
    // last was.
    auto hit = engine::Physics2D::Raycast({p.x, p.y}, {0, -1}, 100, groundLayermask);
    if (hit) shadowObj->SetPosition({hit.point.x, hit.point.y, 0});
}

// Refreshes the four flags that Jump, Slide and the state machine read. For a collider 1 wide and
// 2 tall centred on the origin and facing right, the wall box spans x from 0.5 to 1.1 and the
// vault box from 0.5 to 2.0. Both are 1.6 tall, which keeps them clear of the floor under the
// feet.
void CharacterRunModeBase::RunTests() {
    if (myCollider == nullptr) return;
    engine::Rect b = myCollider->Bounds();
    engine::Vector2 c = b.Center(), s = b.Size(), lo = b.Min(), hi = b.Max();
    auto any = [this](engine::Vector2 centre, engine::Vector2 size) {
        return engine::Physics2D::OverlapBox(centre, size, 0, groundLayermask) != nullptr;
    };
    // Without a movement component the runner counts as facing right.
    bool right = characterRunModeMovement == nullptr || characterRunModeMovement->isFacingRight;
    // Both wall flags are held false during a vault, when the runner is passing the very wall they
    // would report.
    bool vaulting = currentAction == Action::Parkuring;
    isGround = GroundUnderFeet();
    // This box lies between 0.5 and 1.5 units below the feet and counts only while falling, so a
    // landing animation can begin before contact.
    isFallNearGround = characterRunModeMovement != nullptr && characterRunModeMovement->isFalling &&
                       any({c.x, lo.y - 1}, {0.8f * s.x, 1});
    isFacingWall = !vaulting && any({right ? hi.x + 0.3f : lo.x - 0.3f, c.y}, {0.6f, 0.8f * s.y});
    isCanParkure = !vaulting && any({right ? hi.x + 0.75f : lo.x - 0.75f, c.y}, {1.5f, 0.8f * s.y});
}

// A thin strip from 0.005 below the collider's bottom edge to 0.025 above it. It takes 80 percent
// of the width, so a wall touching the runner's side is not mistaken for ground. It queries
// physics directly, so WaitGroundToVictory can use it even when Update skips the probes.
bool CharacterRunModeBase::GroundUnderFeet() const {
    if (myCollider == nullptr) return false;
    engine::Rect b = myCollider->Bounds();
    return engine::Physics2D::OverlapBox({b.Center().x, b.Min().y + 0.01f}, {0.8f * b.width, 0.03f}, 0, groundLayermask) !=
           nullptr;
}

// The landings are caught in the air, as the runner falls close to the ground; running,
// standing and the end of a slide need the ground under the feet.
void CharacterRunModeBase::ActionMachine() {
    // Nothing here moves until StartMovement has set isStartRun.
    if (!isStartRun || characterRunModeMovement == nullptr) return;
    auto move = characterRunModeMovement;
    engine::Ref<CharacterRunModeBase> self(this);
    // The runner may die while a landing animation plays; the isDead test stops its callback from
    // putting a dead runner back into Moving.
    auto backToRun = [self] {
        if (self != nullptr && !self->isDead) self->currentAction = Action::Moving;
    };
    switch (currentAction) {
        case Action::None:
            if (isGround) move->Idle();
            break;
        case Action::Moving:
            if (isGround && canCheckJumpdown) RunningFrame();
            break;
        case Action::Jumping:
            // canCheckJumpdown is down for the first 0.1 second of a jump, so take-off is not read
            // as a landing. The waitJumpdown test skips the call while a landing is already
            // pending.
            if (canCheckJumpdown && move->isJumping && isFallNearGround && !move->waitJumpdown) {
                move->SetAnimationJumpDown(backToRun);
                if (mapMoveTrans != nullptr) Effect(GameTool::ePrefabPool::SmokeJumpDown, mapMoveTrans.Get(), GetTransform()->Position());
            }
            break;
        case Action::Sliding:
            // The collider keeps its low slide shape until the end animation calls back. The shape
            // is restored even if the runner has died by then, and only the return to Moving
            // depends on being alive.
            if (isGround && move->isSliding && move->endTimeSlide && !move->waitSlideEnd)
                move->SetAnimationSlideEnd([self] {
                    if (self == nullptr) return;
                    if (self->myCollider != nullptr) {
                        self->myCollider->SetSize(self->originalColliderSize);
                        self->myCollider->SetOffset(self->originalColliderOffset);
                    }
                    if (!self->isDead) self->currentAction = Action::Moving;
                });
            break;
        case Action::Parkuring:
            // A vault may land only after the wall has been left: OnTriggerExit2D clears
            // isInsideWallParkure and raises canCheckJumpdown.
            if (canCheckJumpdown && move->isParkuring && !isInsideWallParkure && isFallNearGround && !move->waitJumpdown)
                move->SetAnimationParkureEnd(backToRun);
            break;
        // Does nothing on purpose: the revived runner stands until StartMovement changes the
        // state.
        case Action::WaitRevive: break;
    }
}

void CharacterRunModeBase::RunningFrame() {
    // Held against a wall, the runner idles but stays in Moving, so it runs on by itself once the
    // wall flag clears. The scream timer does not advance meanwhile.
    if (isFacingWall) {
        characterRunModeMovement->Idle();
        return;
    }
    characterRunModeMovement->SetAnimationMove();
    if (currentTimeRunScream < maxTimeRunScream) {
        currentTimeRunScream += engine::Time::DeltaTime();
        return;
    }
    currentTimeRunScream = 0;
    // A new gap of 1 to 3 seconds is drawn after each scream. A draw of 2 takes about 120 running
    // frames at 60 frames per second.
    maxTimeRunScream = engine::Random::Range(1.f, 3.f);
    if (audioControl != nullptr) audioControl->ShotAudioClip(eSoundName::RunScream);
}

void CharacterRunModeBase::Jump() {
    // Requiring both ground and Moving rules out a second jump in the air and a jump out of a
    // slide.
    if (!canControl || !isGround || currentAction != Action::Moving || characterRunModeMovement == nullptr) return;
    // A wall within 1.5 units ahead turns the jump into a vault.
    if (isCanParkure) {
        // No timer raises this again for a vault; it waits for the wall's trigger exit, or for
        // Revive.
        canCheckJumpdown = false;
        characterRunModeMovement->JumpWithParkure();
        currentAction = Action::Parkuring;
        return;
    }
    RestartRoutine("DelayCheckJumpdown", DelayCheckJumpdown());
    characterRunModeMovement->JumpWithForce();
    currentAction = Action::Jumping;
    if (mapMoveTrans != nullptr) Effect(GameTool::ePrefabPool::SmokeJumpUp, mapMoveTrans.Get(), GetTransform()->Position(), true);
}

// Keeps landing and running checks off for 0.1 second, while the feet are still near the ground
// they left. Restarting it by name gives each jump its full delay.
engine::Routine CharacterRunModeBase::DelayCheckJumpdown() {
    canCheckJumpdown = false;
    co_await engine::Wait(0.1);
    canCheckJumpdown = true;
}

void CharacterRunModeBase::Slide() {
    if (!canControl || characterRunModeMovement == nullptr) return;
    if (isGround && currentAction == Action::Moving) {
        if (myCollider != nullptr) {
            // The smaller shape goes on as the slide begins, and SetAnimationSlideEnd's callback
            // or Revive takes it off.
            myCollider->SetSize(colliderSizeSlide);
            myCollider->SetOffset(colliderOffsetSlide);
        }
        characterRunModeMovement->Slide();
        currentAction = Action::Sliding;
    } else if (!isGround && currentAction == Action::Jumping && myRigidbody != nullptr) {
        // A slide asked for in mid-jump pushes the runner down instead. The state stays Jumping,
        // so the landing goes through the usual jump case.
        myRigidbody->AddForce({0, -10}, true);
    }
}

// Entering and staying are treated alike, because the vault may begin when the runner already
// overlaps the wall and no new enter would come.
void CharacterRunModeBase::OnTriggerEnter2D(engine::Collider2D& other) { OnTriggerStay2D(other); }

void CharacterRunModeBase::OnTriggerStay2D(engine::Collider2D& other) {
    if (currentAction == Action::Parkuring && !isDead && other.GetGameObject()->Tag() == "Wall") isInsideWallParkure = true;
}

void CharacterRunModeBase::OnTriggerExit2D(engine::Collider2D& other) {
    // Only a runner whose own collider is a trigger is passing through a wall. On leaving it, the
    // collider turns solid again and just the rotation stays frozen.
    if (other.GetGameObject()->Tag() != "Wall" || myCollider == nullptr || !myCollider->IsTrigger()) return;
    canCheckJumpdown = true;
    isInsideWallParkure = false;
    myCollider->SetIsTrigger(false);
    if (myRigidbody != nullptr) myRigidbody->SetConstraints(engine::kFreezeRotation);
}

bool CharacterRunModeBase::PastTheFinish() {
    auto flow = Flow();
    return flow != nullptr && flow->typeGamePlayStatus == TypeGamePlayStatus::Victory;
}

// Returns true whenever the touched object is a runner, even if Dead then ignored the hit because
// of a shield or the finish.
bool CharacterRunModeBase::Strike(engine::Collider2D& touched, RunModeDeadType cause) {
    auto runner = touched.GetGameObject()->GetComponent<CharacterRunModeBase>();
    if (runner == nullptr) return false;
    runner->Dead(cause);
    return true;
}

void CharacterRunModeBase::Dead(RunModeDeadType deadType) {
    // Nothing can bring a defeat after the finish.
    if (isDead || PastTheFinish()) return;
    // The shield breaks on every kind of death, but only the kinds ShieldAbsorbs accepts are
    // cancelled. For the others the runner loses the shield and dies as well.
    if (isShieldActivated) {
        DestroyShield();
        if (RunModeDeath::ShieldAbsorbs(deadType)) return;
    }
    isFacingWall = true;
    isDead = true;
    if (audioControl != nullptr) audioControl->StopAudioClip();
    if (myRigidbody != nullptr) {
        myRigidbody->SetConstraints(engine::kFreezeAll);
        ResetVelocityY();
    }
    // There are three outcomes: a kind with its own clip plays it once, a kind that keeps its
    // picture is left as it is, and the rest swap in the separate death body.
    if (const char* picture = RunModeDeath::Animation(deadType)) {
        if (animationControl != nullptr) animationControl->SetAnimationLoopSame(picture, false, 1);
    } else if (!RunModeDeath::KeepsPicture(deadType)) {
        ShowDeathBody();
    }
    currentAction = Action::None;
    ActiveBoostSpeed(false);
    Vibrate();
    // Posted last, so listeners find isDead set, the body frozen and the action cleared. The cause
    // travels as the event's data.
    GameTool::PostEvent(this, EventID::PlayerDead, deadType);
}

// Hides the live skeleton and shows the dead one in its place; Revive undoes the swap.
void CharacterRunModeBase::ShowDeathBody() {
    if (characterRunModeMovement != nullptr) characterRunModeMovement->Idle();
    if (animationControl != nullptr) animationControl->ActiveSkeleton(false);
    if (deadSkeletonMesh != nullptr) deadSkeletonMesh->SetActive(true);
    if (deadSkeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid())
        GameTool::MixSkinManager::Instance()->SetAnimation(deadSkeleton, "die_green", false, 1);
    engine::Vector3 p = GetTransform()->Position();
    Effect(GameTool::ePrefabPool::Blood, nullptr, {p.x, p.y + 1, 0});
    if (audioControl != nullptr) audioControl->ShotAudioClip(eSoundName::BodyHitExpressions);
}

void CharacterRunModeBase::Stun() {
    if (isStun || PastTheFinish()) return;
    // A shield absorbs the stun completely and is used up by it.
    if (isShieldActivated) {
        DestroyShield();
        return;
    }
    isFacingWall = true;
    // Unlike Dead, a stun leaves isDead false and posts no event; it halts the run through the
    // flow's isStopCheck. The flag keeps the state machine off until Revive clears it.
    isStun = true;
    ResetVelocityY();
    if (animationControl != nullptr) animationControl->SetAnimationLoopSame(CharacterAnimState::Fall, false, 1);
    currentAction = Action::None;
    ActiveBoostSpeed(false);
    if (auto flow = Flow()) flow->isStopCheck = true;
    if (audioControl != nullptr) audioControl->ShotAudioClip(eSoundName::HitObstacle);
    Vibrate();
}

// Halts a runner that has been caught without marking it dead. Position freezes are lifted and
// only rotation stays locked, while vertical speed is zeroed so an upward jump does not carry on.
void CharacterRunModeBase::StopCharacterCatch() {
    if (myRigidbody != nullptr) myRigidbody->SetConstraints(engine::kFreezeRotation);
    ResetVelocityY();
    currentAction = Action::None;
    if (auto flow = Flow()) flow->isStopCheck = true;
}

void CharacterRunModeBase::ActiveShield() {
    // Set before the skeleton check, so the protection works even when there is no shield picture
    // to show.
    isShieldActivated = true;
    if (shieldSkeleton == nullptr) return;
    shieldSkeleton->GetGameObject()->SetActive(true);
    if (GameTool::MixSkinManager::IsInstanceValid()) {
        auto skins = GameTool::MixSkinManager::Instance();
        // The spawn clip plays once and then hands over to the looping idle. The manager is looked
        // up again in the callback because it may have gone by then.
        engine::Ref<engine::SkeletonAnimation> shield = shieldSkeleton;
        skins->SetAnimation(shieldSkeleton, "spawn", false, 1, [shield] {
            if (shield != nullptr && GameTool::MixSkinManager::IsInstanceValid())
                GameTool::MixSkinManager::Instance()->SetAnimation(shield, "idle", true, 1);
        });
    }
    if (audioControl != nullptr) audioControl->ShotAudioClip(eSoundName::ShieldActive);
}

void CharacterRunModeBase::DestroyShield() {
    // A repeated call ends here, so one shield gives a single break effect.
    if (!isShieldActivated) return;
    isShieldActivated = false;
    if (shieldSkeleton != nullptr) shieldSkeleton->GetGameObject()->SetActive(false);
    Effect(GameTool::ePrefabPool::ShieldBreakVFX, nullptr, GetTransform()->Position());
}

// The magnet is reached only over the bus: CharacterMagnetController listens for this event and
// its counterpart.
void CharacterRunModeBase::ActiveMagnet() { GameTool::PostEvent(this, EventID::ActiveMagnet); }

void CharacterRunModeBase::DisableMagnet() { GameTool::PostEvent(this, EventID::DeactiveMagnet); }

void CharacterRunModeBase::StartMovement() {
    isStartRun = true;
    if (characterRunModeMovement != nullptr) characterRunModeMovement->SetAnimationMove();
    currentAction = Action::Moving;
    // Dead and Stun stop the boost particles but leave isBoostSpeed alone, so a boost still
    // flagged shows again when the run resumes.
    ActiveBoostSpeed(isBoostSpeed);
}

// First half of a comeback: it restores the body and leaves the runner standing. After a death
// isDead remains true until RunIfRevive, which must follow before the runner can move.
void CharacterRunModeBase::Revive() {
    isStun = false;
    if (characterRunModeMovement != nullptr) characterRunModeMovement->ClearFlags();
    if (animationControl != nullptr) {
        animationControl->ActiveSkeleton(true);
        animationControl->ResetAnimationState();
    }
    if (deadSkeletonMesh != nullptr) deadSkeletonMesh->SetActive(false);
    if (characterRunModeMovement != nullptr) characterRunModeMovement->Idle();
    // The runner may have gone down in a slide or halfway through a vault, leaving a low collider
    // or a trigger one that would not stand on the ground.
    if (myCollider != nullptr) {
        myCollider->SetSize(originalColliderSize);
        myCollider->SetOffset(originalColliderOffset);
        myCollider->SetIsTrigger(false);
    }
    if (myRigidbody != nullptr) myRigidbody->SetConstraints(engine::kFreezeRotation);
    // A vault cut short may never get its wall exit. Left as they were, these flags would block
    // the running frames and later landings.
    isInsideWallParkure = false;
    canCheckJumpdown = true;
    currentAction = Action::WaitRevive;
    GameTool::PostEvent(this, EventID::PlayerRevive);
}

void CharacterRunModeBase::RunIfRevive() {
    canControl = true;
    // Cleared before StartMovement, so the state machine is free to act as soon as the state
    // becomes Moving.
    isDead = false;
    StartMovement();
}

void CharacterRunModeBase::RunToVictory() {
    // Blocks Jump, Slide and the state machine, leaving the final run to the tween below.
    canControl = false;
    RestartRoutine("WaitGroundToVictory", WaitGroundToVictory());
}

engine::Routine CharacterRunModeBase::WaitGroundToVictory() {
    // A runner crossing the finish in mid-air lands first, so the run clip does not play above the
    // ground.
    auto landed = engine::WaitUntil([this] { return GroundUnderFeet(); });
    co_await landed;
    if (characterRunModeMovement != nullptr) characterRunModeMovement->SetAnimationMove();
    engine::Ref<engine::Transform> t(GetTransform());
    engine::Tweens::KillByTarget(t);
    float speed = characterRunModeMovement != nullptr ? characterRunModeMovement->moveSpeed : 5;
    engine::Ref<CharacterRunModeBase> self(this);
    // With speed-based timing the value is units per second: 10 units at the fallback speed of 5
    // take 2 seconds, and then the dance starts.
    engine::Tweens::DOMoveX(t, t->Position().x + 10, speed).SetSpeedBased(true).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self == nullptr) return;
        self->canControl = false;
        if (self->animationControl != nullptr)
            self->animationControl->SetAnimationLoopSame(GameTool::Utils::GetRandom(CharacterAnimState::Dance), true, 1);
        if (self->audioControl != nullptr) self->audioControl->ShotAudioClip(eSoundName::Wee);
    });
    // Sent as the final run begins, not when it ends, so listeners react while the runner is still
    // moving.
    GameTool::PostEvent(this, EventID::Victory);
    RestartRoutine("Confetti", Confetti());
}

engine::Routine CharacterRunModeBase::Confetti() {
    // Five bursts 0.4 seconds apart, the first after 0.4 and the last after 2 seconds. The
    // position is read anew for each, so they follow the runner.
    for (int i = 0; i < 5; ++i) {
        co_await engine::Wait(0.4);
        engine::Vector3 p = GetTransform()->Position();
        Effect(GameTool::ePrefabPool::ConfettiExplosionVFX, nullptr, {p.x, p.y + 5, 0});
        Vibrate();
    }
}

void CharacterRunModeBase::HandleAnimationStateEvent(const std::string& eventName) {
    if (eventName == "footstep") {
        if (audioControl != nullptr) audioControl->ShotAudioClip(eSoundName::CharacterFootStep);
    } else if (eventName == "hit") {
        Effect(GameTool::ePrefabPool::Blood, nullptr, GetTransform()->Position());
        // Every hit draws blood, but the cry sounds only on even counts: the first hit, the third,
        // the fifth and so on.
        if (hitCountBody % 2 == 0 && audioControl != nullptr) audioControl->ShotAudioClip(eSoundName::BodyHitExpressions);
        hitCountBody += 1;
    }
}

void CharacterRunModeBase::Effect(GameTool::ePrefabPool key, engine::Transform* parent, engine::Vector3 at, bool jumpSmoke) {
    // Effects are decoration: with no pool, or no object from it, the call simply does nothing.
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    auto effect = GameTool::PoolingManager::Instance()->GetObject(key, parent, at);
    if (effect == nullptr) return;
    if (jumpSmoke)
        if (auto smoke = effect->GetGameObject()->GetComponent<GameTool::SmokeJumpUpController>()) smoke->SetRotateSmoke({0.5f, 0.5f});
    effect->Disable(3);
}

void CharacterRunModeBase::Vibrate() {
    if (GameTool::VibrationManager::IsInstanceValid())
        GameTool::VibrationManager::Instance()->Vibrate(GameTool::HapticType::MediumImpact);
}

void CharacterRunModeBase::SetTriggerCollider(bool trigger) {
    if (myCollider != nullptr) myCollider->SetIsTrigger(trigger);
}

void CharacterRunModeBase::SetColliderSize(float x, float y) {
    if (myCollider != nullptr) myCollider->SetSize({x, y});
}

void CharacterRunModeBase::SetColliderOffset(float x, float y) {
    if (myCollider != nullptr) myCollider->SetOffset({x, y});
}

// Changes the particles only and never isBoostSpeed, which StartMovement relies on to bring them
// back.
void CharacterRunModeBase::ActiveBoostSpeed(bool active) {
    if (boostSpeedParticle == nullptr) return;
    for (auto& system : boostSpeedParticle->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (active) system->Play();
        else system->Stop(true);
    }
}

void CharacterRunModeBase::ResetVelocityY() {
    // Horizontal speed is kept, so only a rise or fall is cut off.
    if (myRigidbody != nullptr) myRigidbody->SetVelocity({myRigidbody->Velocity().x, 0});
}

void CharacterRunModeBase::ResetVelocityX() {
    if (myRigidbody != nullptr) myRigidbody->SetVelocity({0, myRigidbody->Velocity().y});
}

void CharacterRunModeBase::ResetVelocity() {
    if (myRigidbody != nullptr) myRigidbody->SetVelocity({0, 0});
}

void CharacterRunModeBase::SetFreezePosition(bool x, bool y) {
    if (myRigidbody == nullptr) return;
    // The flags replace the whole constraint set, with rotation always frozen. Passing true and
    // false holds x but lets the runner fall; false for both releases the two axes.
    uint32_t flags = engine::kFreezeRotation;
    if (x) flags |= engine::kFreezePositionX;
    if (y) flags |= engine::kFreezePositionY;
    myRigidbody->SetConstraints(flags);
}

}  // namespace Modes
