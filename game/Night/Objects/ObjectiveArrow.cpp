/*
 * Decides when an objective arrow is visible and switches its object on or off. Apply holds the
 * rule, while Show and Shown are the plain switch and query that callers also use directly.
 */
#include "Night/Objects/ObjectiveArrow.h"

#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"

namespace Night {

bool ObjectiveArrow::NightRunning() {
    if (!GameController::IsInstanceValid()) return false;
    auto game = GameController::Instance();
    return !game->isWin && !game->isLose;
}

bool ObjectiveArrow::Shown(const engine::Ref<engine::GameObject>& waypoint) {
    return waypoint != nullptr && waypoint->ActiveSelf();
}

void ObjectiveArrow::Show(const engine::Ref<engine::GameObject>& waypoint, bool show) {
    if (waypoint != nullptr && waypoint->ActiveSelf() != show) waypoint->SetActive(show);
}

void ObjectiveArrow::Apply(const engine::Ref<engine::GameObject>& waypoint, bool canShow) {
    if (waypoint == nullptr || !GameController::IsInstanceValid()) return;
    auto game = GameController::Instance();
    // For other characters the arrow is left exactly as it was, not hidden.
    if (game->typeCharacter != GameTool::TypeCharacter::Crewling) return;
    if (game->isWin || game->isLose) {
        Show(waypoint, false);
        return;
    }
    // Without the menu the time counts as 0, which falls in the range that shows arrows.
    float left = GamePlayMenu::IsInstanceValid() ? GamePlayMenu::Instance()->currentTimeCountdown : 0;
    // Exactly 30 s already shows the arrow; at 45 s a visible one is hidden.
    if (left <= 30 && !Shown(waypoint)) {
        if (canShow) Show(waypoint, true);
    } else if (left > 30 && Shown(waypoint)) {
        Show(waypoint, false);
    }
}

}  // namespace Night
