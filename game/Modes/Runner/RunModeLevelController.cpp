/*
 * Runs one level of the runner: it places the chaser, scrolls the map past the runner and reports
 * the progress to the menu. Start prepares the level, PlayGame sends the chaser in, and its
 * arrival starts the runner and sets the shared status to Playing, without which Update does
 * nothing. After a death, Revive restores the figures first and PlayGameCharacterRevive sets them
 * running later.
 */
#include "Modes/Runner/RunModeLevelController.h"

#include <cmath>

#include "GameTool/Utils.h"
#include "Modes/Runner/RunModeGameControlCharacter.h"
#include "Modes/Runner/RunModeGameManager.h"
#include "Modes/Runner/RunModeLevelManager.h"
#include "Modes/Runner/RunModeMenu.h"
#include "Modes/Runner/RunnerRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/time/Time.h"

namespace Modes {

namespace {
// Gives an empty reference when there is no manager, so each caller has to test it.
engine::Ref<RunModeGameManager> Flow() {
    return RunModeGameManager::IsInstanceValid() ? RunModeGameManager::Instance() : engine::Ref<RunModeGameManager>();
}
}  // namespace

void RunModeLevelController::Start() { LevelSpawner(); }

void RunModeLevelController::LevelSpawner() {
    moveSpeed = RunnerRules::Get().scrollSpeed;
    if (RunModeLevelManager::IsInstanceValid() && bossStartPosSpawn != nullptr) {
        const auto& templates = RunModeLevelManager::Instance()->bossTemplates;
        if (!templates.empty()) {
            std::string name = GameTool::Utils::GetRandom(templates);
            auto chaser = engine::Templates::Instantiate(name, bossStartPosSpawn.Get());
            if (chaser != nullptr) {
                chaser->GetTransform()->SetLocalPosition({0, 0, 0});
                bossRunModeControl = chaser->GetComponent<BossRunModeBase>();
            }
            // The level goes on without a chaser: PlayGame then calls ChaserArrived at once.
            if (bossRunModeControl == nullptr) engine::Log::Error("RunModeLevelController: the chaser " + name + " has no chaser component");
        }
    }
    if (RunModeGameControlCharacter::IsInstanceValid())
        RunModeGameControlCharacter::Instance()->playerRunModeControl = playerRunModeControl;
    if (winColliderTrans != nullptr && characterStartPosSpawn != nullptr)
        destinationDistance = std::fabs(winColliderTrans->GetTransform()->Position().x - characterStartPosSpawn->Position().x);
    // Progress() divides by this, so it must stay above zero.
    if (destinationDistance <= 0) destinationDistance = 1;  // a gate on the start point: the bar is full at once
    currentDestinationDistanceCharacter = destinationDistance;
    UpdateProgress();
}

void RunModeLevelController::PlayGame() {
    if (bossRunModeControl == nullptr || bossStartPosMove == nullptr) {
        ChaserArrived();
        return;
    }
    engine::Ref<RunModeLevelController> self(this);
    bossRunModeControl->DoMoveToXPos(bossStartPosMove->Position().x, RunnerRules::Get().chaserEntrySpeed, [self] {
        // The move ends later, when the level may already be gone, hence the check.
        if (self != nullptr) self->ChaserArrived();
    });
}

void RunModeLevelController::ChaserArrived() {
    if (playerRunModeControl != nullptr) playerRunModeControl->StartMovement();
    canMove = true;
    if (bossRunModeControl != nullptr) {
        float x = bossStartPosMove != nullptr ? bossStartPosMove->Position().x : bossRunModeControl->GetTransform()->Position().x;
        // The boost is read just once, here: with x at -5 and a lead of 2 the chaser's limit
        // becomes -7, further behind the runner.
        bossRunModeControl->minPosXMove = isSpeedBoost ? x - RunnerRules::Get().boostChaserLead : x;
        bossRunModeControl->canCheckMove = true;
    }
    if (auto flow = Flow()) flow->typeGamePlayStatus = TypeGamePlayStatus::Playing;
}

void RunModeLevelController::Update() {
    auto flow = Flow();
    if (flow == nullptr || flow->typeGamePlayStatus != TypeGamePlayStatus::Playing) return;
    // Worked out afresh each playing frame, so the map halts while the runner faces a wall and the
    // chaser is told the opposite of canMove.
    if (playerRunModeControl != nullptr) canMove = !playerRunModeControl->isFacingWall;
    if (canMove && !flow->isStopCheck && mapMoveTrans != nullptr) {
        engine::Vector3 p = mapMoveTrans->LocalPosition();
        mapMoveTrans->SetLocalPosition({p.x - moveSpeed * engine::Time::DeltaTime(), p.y, p.z});
    }
    if (bossRunModeControl != nullptr) bossRunModeControl->SetDirectionMove(!canMove);
    UpdateProgress();
}

float RunModeLevelController::Progress() const {
    // With 100 units in all and 25 left this gives 1 - 25 / 100 = 0.75.
    return 1 - currentDestinationDistanceCharacter / destinationDistance;
}

void RunModeLevelController::UpdateProgress() {
    if (winColliderTrans != nullptr && playerRunModeControl != nullptr)
        currentDestinationDistanceCharacter =
            std::fabs(winColliderTrans->GetTransform()->Position().x - playerRunModeControl->GetTransform()->Position().x);
    if (RunModeMenu::IsInstanceValid()) RunModeMenu::Instance()->FillAmountDestinationProgress(Progress());
}

void RunModeLevelController::Revive() {
    // The obstacle goes first, so the runner does not get up inside it. The status is left alone,
    // so the map stays still until PlayGameCharacterRevive.
    if (obstaclePlayerCollider != nullptr) obstaclePlayerCollider->DestroyObject();
    if (playerRunModeControl != nullptr) playerRunModeControl->Revive();
    if (bossRunModeControl != nullptr) bossRunModeControl->SetIfCharacterRevive();
}

void RunModeLevelController::PlayGameCharacterRevive() {
    if (playerRunModeControl != nullptr) playerRunModeControl->RunIfRevive();
    if (bossRunModeControl != nullptr) bossRunModeControl->RunIfCharacterRevive();
    if (auto flow = Flow()) flow->typeGamePlayStatus = TypeGamePlayStatus::Playing;
}

void RunModeLevelController::SetSpeedBoost() {
    // Call this after LevelSpawner, which would overwrite the speed, and before ChaserArrived,
    // which reads the flag.
    moveSpeed = RunnerRules::Get().boostScrollSpeed;
    isSpeedBoost = true;
    if (playerRunModeControl != nullptr) playerRunModeControl->isBoostSpeed = true;
}

}  // namespace Modes
