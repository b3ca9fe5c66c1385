#include "Modes/Runner/RunModeAutoPlayer.h"

#include "Modes/Runner/RunModeGameControlCharacter.h"
#include "Modes/Runner/RunModeGameManager.h"
#include "Modes/Runner/RunModeLevelController.h"
#include "Modes/Runner/RunModeMenu.h"
#include "Modes/Runner/WallObstacleRunModeController.h"
#include "Modes/Runner/WoodBarObstacleRunModeController.h"
#include "Modes/Runner/RunModeLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Modes {

namespace {
// The nearest obstacle of type T still standing ahead of `front`, as the distance to its near
// face; a large number when there is none.
template <class T>
float Ahead(const RunModeLevelController& level, float front, float halfWidth) {
    float best = 1e9f;
    if (level.mapMoveTrans == nullptr) return best;
    for (auto& obstacle : level.mapMoveTrans->GetGameObject()->GetComponentsInChildren<T>(false)) {
        if (obstacle->IsDestroyed()) continue;
        float face = obstacle->GetTransform()->Position().x - halfWidth;
        float distance = face - front;
        if (distance > -2 * halfWidth && distance < best) best = distance;
    }
    return best;
}
}  // namespace

void RunModeAutoPlayer::Update() {
    if (!RunModeGameManager::IsInstanceValid() || !RunModeLevelController::IsInstanceValid() ||
        !RunModeGameControlCharacter::IsInstanceValid())
        return;
    if (!started_ && RunModeMenu::IsInstanceValid()) {
        auto hud = RunModeMenu::Instance();
        if (hud->tapToPlayButton != nullptr && hud->tapToPlayButton->GetGameObject()->ActiveInHierarchy()) {
            started_ = true;
            hud->PlayButtonClick();
        }
        return;
    }
    if (!RunModeGameControlCharacter::IsOpen()) return;
    if (playingSince_ < 0) playingSince_ = engine::Time::Now();
    auto level = RunModeLevelController::Instance();
    auto runner = level->playerRunModeControl;
    if (runner == nullptr || runner->myCollider == nullptr) return;
    if (runner->currentAction != CharacterRunModeBase::CharacterActionType::Moving || !runner->isGround) return;
    float front = runner->myCollider->Bounds().Max().x;
    auto gate = RunModeGameControlCharacter::Instance();
    auto press = [&](const char* button) { presses.push_back({engine::Time::Now() - playingSince_, button}); };
    if (Ahead<WallObstacleRunModeController>(*level, front, RunModeLevelData::kWallWidth / 2) < vaultReach) {
        press("JumpButton");
        gate->Jump();
    } else if (Ahead<WoodBarObstacleRunModeController>(*level, front, RunModeLevelData::kBarWidth / 2) < slideReach) {
        press("SlideButton");
        gate->Slide();
    }
}

}  // namespace Modes
