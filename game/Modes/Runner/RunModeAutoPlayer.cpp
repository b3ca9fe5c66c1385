/*
 * Plays the runner by reading the level and pressing through the input gate. Each frame Update
 * first gets past the start screen, then waits until the gate is open and the runner is moving on
 * the ground. It answers at most one threat per frame: a wall first, then a bar, then a hazard
 * timed by HazardAnswer. Every answer is logged in presses before it goes to the gate.
 */
#include "Modes/Runner/RunModeAutoPlayer.h"

#include "Modes/Runner/RunModeGameControlCharacter.h"
#include "Modes/Runner/RunModeGameManager.h"
#include "Modes/Runner/RunModeHazard.h"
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
        // An obstacle counts until the runner's front has passed its far face: with a half width
        // of 0.5 the near face may lie up to 1 behind the front.
        if (distance > -2 * halfWidth && distance < best) best = distance;
    }
    return best;
}
// The runner's highest point over a slide's low shape, and the top of what a jump clears.
constexpr float kSlideTop = 0.55f;
}  // namespace

// Picks the button for the hazard box that will meet the runner soonest, among those already
// within their lead time; null means nothing needs an answer yet.
const char* RunModeAutoPlayer::HazardAnswer(const engine::Rect& runner) const {
    float soonest = 1e9f;
    const char* answer = nullptr;
    for (const auto& hazard : engine::Object::FindObjectsOfType<RunModeHazard>(false)) {
        if (hazard->IsSpent()) continue;
        float vx = hazard->Velocity().x;
        for (const auto& box : hazard->Boxes()) {
            float ahead = box.Min().x - runner.Max().x, behind = runner.Min().x - box.Max().x;
            float t;
            if (ahead > hazardSight || behind > hazardSight) continue;
            // Overlap along x counts as meeting now. Otherwise the gap is divided by the hazard's
            // speed towards the runner: 1.5 ahead at -5 gives 0.3 s, inside the default jumpLead
            // of 0.4. Slower or receding boxes are skipped, which also keeps the division away
            // from zero.
            if (ahead <= 0 && behind <= 0) t = 0;
            else if (ahead > 0 && vx < -0.5f) t = ahead / -vx;
            else if (behind > 0 && vx > 0.5f) t = behind / vx;
            else continue;
            // A box whose underside is above a sliding runner is passed below; a lower one has to
            // be jumped.
            bool high = box.Min().y > kSlideTop;
            float lead = high ? slideLead : jumpLead;
            if (t > lead || t >= soonest) continue;
            soonest = t;
            answer = high ? "SlideButton" : "JumpButton";
        }
    }
    return answer;
}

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
        // Leaves even on the frame of the tap, so the first look at the level comes a frame later
        // at the earliest.
        return;
    }
    if (!RunModeGameControlCharacter::IsOpen()) return;
    // The clock for the press times starts on the first frame the gate is open; -1 marks it as not
    // started.
    if (playingSince_ < 0) playingSince_ = engine::Time::Now();
    auto level = RunModeLevelController::Instance();
    auto runner = level->playerRunModeControl;
    if (runner == nullptr || runner->myCollider == nullptr) return;
    // A runner in the air or in the middle of another action is left alone, so one obstacle is not
    // answered again while its jump or slide is under way.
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
    } else if (const char* answer = readHazards ? HazardAnswer(runner->myCollider->Bounds()) : nullptr) {
        press(answer);
        if (answer[0] == 'J') gate->Jump();
        else gate->Slide();
    }
}

}  // namespace Modes
