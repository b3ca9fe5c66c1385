/*
 * Drives one runner, player or bot, from setup through running, freezing, death or victory.
 * StartRun and StopRun steer it only while CanBeSteered holds; the state handlers then choose
 * animation and sound. While the level is patrolling, a runner still in the Move state reports
 * itself and freezes through WaitingDead, and the doll later calls Dead. Death and victory both
 * take the runner off the level's lists, which the doll reads to pick its victims. SetBot and
 * SetRules have to come before SetupStart, which reads both.
 */
#include "Modes/RedLight/CharacterRglController.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/Utils.h"
#include "Modes/RedLight/RglLevelController.h"
#include "Night/Crew/CharacterDieController.h"
#include "Presentation/Rig/CharSkinPath.h"
#include "Presentation/Rig/CharacterAnimState.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"

namespace Modes {

using GameTool::CharacterAnimState;
using GameTool::GameData;

namespace {
engine::Ref<RglLevelController> Level() {
    return RglLevelController::IsInstanceValid() ? RglLevelController::Instance() : engine::Ref<RglLevelController>();
}
}  // namespace

void CharacterRglController::SetupStart() {
    CharacterBase::SetupStart();
    ChangeState(CharacterState::Idle);
    if (isBot) SetupBot();
    else SetupPlayer();
}

void CharacterRglController::SetupPlayer() {
    // The callback is kept in a member so that OnDestroy can remove the same one. Bots do not
    // register, which leaves theirs empty.
    playerInfoListener_ = GameTool::EventCallback::Bind(this, &CharacterRglController::UpdatePlayerInfoEventRegisterListener);
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::UpdatePlayerInfo, playerInfoListener_);
    if (GameData::IsInstanceValid()) skinId = GameData::Instance()->SkinSelectedID();
    // Called once by hand, so the name shows without waiting for the first event.
    UpdatePlayerInfoEventRegisterListener();
    SetSkin(skinId);
}

void CharacterRglController::SetupBot() {
    // A draw strictly above plainSkinAbove gives a plain bot skin: with a threshold of 70, 71 is
    // plain and 70 draws from the remote skin list.
    if (engine::Random::Range(0, 100) > rules_->plainSkinAbove) {
        isBotHasSkin = false;
        skinId = engine::Random::Range(1, rules_->plainBotSkins + 1);
    } else {
        isBotHasSkin = true;
        std::shared_ptr<const Tollvar::FirebaseService::SkinConfig> skins;
        if (Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid())
            skins = Tollvar::FirebaseService::FirebaseRemote::Instance()->GetSkinConfig();
        if (skins != nullptr && !skins->ListTotalSkin.empty()) {
            skinId = GameTool::Utils::GetRandom(skins->ListTotalSkin);
        } else {
            // No shop list to draw from: a plain bot skin instead.
            isBotHasSkin = false;
            skinId = engine::Random::Range(1, rules_->plainBotSkins + 1);
        }
    }
    // isBotHasSkin must be settled by now, because SkinPart uses it to choose which path the id
    // belongs to.
    SetSkin(skinId);
    if (engine::Random::Range(0, 100) <= rules_->speedAtMost) SpeedBooster();
}

void CharacterRglController::OnDestroy() {
    if (!playerInfoListener_.IsEmpty())
        GameTool::EventDispatcher::RemoveListener(GameTool::EventID::UpdatePlayerInfo, playerInfoListener_);
}

void CharacterRglController::UpdatePlayerInfoEventRegisterListener() {
    if (GameData::IsInstanceValid()) SetNameCharacter(GameData::Instance()->PlayerName());
}

std::string CharacterRglController::SkinPart() const {
    // A bot with a skin from the remote list uses the same path as the player; the id alone does
    // not tell the two sets apart.
    bool plain = isBot && !isBotHasSkin;
    return GameTool::CharSkinPath::PartName(plain ? GameTool::CharSkinPath::CharacterAIPath
                                                  : GameTool::CharSkinPath::CharacterControlPath,
                                            skinId);
}

void CharacterRglController::SetSkin(int id) {
    skinId = id;
    if (rigAnimationController != nullptr) rigAnimationController->SetSkin({SkinPart()});
}

void CharacterRglController::SetNameCharacter(const std::string& name) {
    if (canvasControl != nullptr) canvasControl->SetCharacterNameText(name);
}

void CharacterRglController::SpeedBooster() {
    // Starts from the base moveSpeed, not the current speed, so repeated calls do not add up: base
    // 2 with factor 1.5 gives 3 each time.
    if (characterMovement != nullptr) characterMovement->SetCurrentMoveSpeed(characterStats.moveSpeed * rules_->boostFactor);
    if (ghostTrail != nullptr) ghostTrail->SetGhostTrail(true);
    isSpeedBoost = true;
}

void CharacterRglController::StartRun() {
    if (!CanBeSteered()) return;
    MoveHorizontal(1);
}

void CharacterRglController::StopRun() {
    if (!CanBeSteered()) return;
    if (isBot) {
        // Restarting under one name keeps a second stop order from running beside the first.
        RestartRoutine("DelayTimeStopMove", DelayTimeStopMove());
        return;
    }
    StandStill(CharacterState::Pose);
}

engine::Routine CharacterRglController::DelayTimeStopMove() {
    // stopInTime is the chance of stopping at once: at 0.7, a draw of 0.7 or less poses
    // immediately. Otherwise the bot runs on for a random delay, during which MoveStateUpdate can
    // catch it if the doll is on patrol.
    if (engine::Random::Range(0.f, 1.f) <= rules_->stopInTime) {
        StandStill(CharacterState::Pose);
        co_return;
    }
    co_await engine::Wait(engine::Random::Range(rules_->lateStopMin, rules_->lateStopMax));
    StandStill(CharacterState::Scare);
}

void CharacterRglController::StandStill(CharacterState state) {
    SetVelocity({0, 0});
    ChangeState(state);
}

// From here the walker ignores run and stop orders and the finish trigger, until ResetAll clears
// the flag. The early return keeps the scream and animation from starting again when the doll's
// Attack calls this on a walker that froze by itself.
void CharacterRglController::WaitingDead() {
    if (isWaitingDead) return;
    ChangeState(CharacterState::Scare);
    isWaitingDead = true;
    SetVelocity({0, 0});
}

void CharacterRglController::MoveHorizontal(float horizontal) {
    CharacterBase::MoveHorizontal(horizontal);
    ChangeState(CharacterState::Move);
}

void CharacterRglController::Dead() {
    CharacterBase::Dead();
    if (auto level = Level()) {
        engine::Ref<CharacterRglController> self(this);
        // Leaving both lists lets the doll's next pick move on to other walkers, and lets it rest
        // when nobody is left.
        level->RemoveCharacterAllAlive(self);
        level->RemoveCharacterNotVictory(self);
    }
    if (rigAnimationController != nullptr) rigAnimationController->ActiveSkeleton(false);
    if (canvasControl != nullptr) canvasControl->ActiveCharacterName(false);
    // Cleared first, so that a failed fetch from the pool does not leave an earlier body to be
    // animated below.
    characterDie = nullptr;
    if (GameTool::PoolingManager::IsInstanceValid()) {
        auto body = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::CharacterDie, nullptr,
                                                                    GetTransform()->Position());
        if (body != nullptr) characterDie = body->GetGameObject()->GetComponent<Night::CharacterDieController>();
    }
    if (characterDie != nullptr) {
        characterDie->SetScaleX(1);
        // The body needs the same plain-skin test as SkinPart to match the hidden walker it
        // replaces.
        characterDie->SetAnimDead(skinId, isBot && !isBotHasSkin);
    }
    Voice(GameTool::eSoundName::BodyHitExpressions);
}

void CharacterRglController::ResetAll() {
    CharacterBase::ResetAll();
    isWaitingDead = false;
    if (rigAnimationController != nullptr) rigAnimationController->ActiveSkeleton(true);
    if (canvasControl != nullptr) canvasControl->ActiveCharacterName(true);
    if (characterDie != nullptr) characterDie->Disable();
    characterDie = nullptr;
    // The boost outlasts a reset: DeadState switched the ghost trail off, and this turns it on
    // again along with the speed.
    if (isSpeedBoost) SpeedBooster();
}

void CharacterRglController::Revive() {
    CharacterBase::Revive();
    ChangeState(CharacterState::Idle);
}

void CharacterRglController::PlayAnimation(const std::string& name, bool loop) {
    if (rigAnimationController != nullptr) rigAnimationController->SetAnimation(name, loop, 1);
}

void CharacterRglController::Voice(GameTool::eSoundName sound) {
    if (audioController != nullptr) audioController->ShotAudioClipNoAdd(sound);
}

void CharacterRglController::IdleState() {
    PlayAnimation(CharacterAnimState::Idle, true);
    auto level = Level();
    // During a patrol the entry stays, so going Idle does not take a caught walker off the doll's
    // list.
    if (level != nullptr && !level->isPatroling()) level->RemoveCharacterMoving(engine::Ref<CharacterRglController>(this));
}

void CharacterRglController::MoveState() { PlayAnimation(GameTool::Utils::GetRandom(CharacterAnimState::Run), true); }

void CharacterRglController::MoveStateUpdate() {
    auto level = Level();
    if (level == nullptr || !level->isPatroling()) return;
    // Runs once per catch, since WaitingDead moves the walker out of the Move state.
    level->AddCharacterMoving(engine::Ref<CharacterRglController>(this));
    WaitingDead();
}

void CharacterRglController::DeadState() {
    if (rigAnimationController != nullptr) rigAnimationController->SetAnimationLoopSame(CharacterAnimState::Caught, false, 1);
    if (ghostTrail != nullptr) ghostTrail->SetGhostTrail(false);
}

void CharacterRglController::PoseState() { PlayAnimation(GameTool::Utils::GetRandom(CharacterAnimState::Pose), false); }

void CharacterRglController::ScareState() {
    PlayAnimation(CharacterAnimState::Lose, true);
    Voice(GameTool::eSoundName::Helpme);
}

void CharacterRglController::VictoryState() {
    // Physics velocity is cleared so that the tween alone moves the walker.
    SetVelocity({0, 0});
    engine::Ref<engine::Transform> self(GetTransform());
    float speed = characterMovement != nullptr ? characterMovement->currentMoveSpeed : characterStats.moveSpeed;
    float end = self->Position().x + engine::Random::Range(1.f, 4.f);
    engine::Ref<CharacterRglController> walker(this);
    // Speed-based, so the time follows from distance and speed: 3 units at speed 2 take 1.5
    // seconds. The floor of 0.1 keeps a zero speed from giving a run that does not end.
    engine::Tweens::DOMoveX(self, end, std::max(speed, 0.1f)).SetSpeedBased(true).SetEase(engine::Ease::Linear).OnComplete([walker] {
        if (walker == nullptr) return;
        walker->Voice(GameTool::eSoundName::Wee);
        walker->PlayAnimation(GameTool::Utils::GetRandom(CharacterAnimState::Dance), true);
    });
}

void CharacterRglController::OnTriggerStay2D(engine::Collider2D& other) {
    // The trigger reports again while the overlap lasts, so isVictory makes the finish count once.
    // A walker already frozen for the doll cannot finish, even when standing on the line.
    if (other.GetGameObject()->Tag() != "WinCollider" || isWaitingDead || isVictory) return;
    isVictory = true;
    if (myCollider != nullptr) myCollider->SetEnabled(false);
    if (auto level = Level()) {
        engine::Ref<CharacterRglController> self(this);
        level->RemoveCharacterMoving(self);
        level->RemoveCharacterIfVictory(self);
    }
    ChangeState(CharacterState::Victory);
}

}  // namespace Modes
