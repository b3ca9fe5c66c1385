/*
 * Passes calls from the night's objects on to the tutorial's scene manager and HUD, behind the
 * Night::TutorialLink::View interface. Each call looks the singleton up afresh and does nothing,
 * or returns an empty answer, when it is absent. Nothing is cached here, so the view holds no
 * pointer that could go stale when the scene changes.
 */
#include "Modes/Tutorial/TutorialNightView.h"

#include "Modes/Tutorial/TutorialPlayMenu.h"
#include "Modes/Tutorial/TutorialSceneManager.h"

namespace Modes {
namespace {
TutorialSceneManager* Manager() {
    return TutorialSceneManager::IsInstanceValid() ? TutorialSceneManager::Instance().Get() : nullptr;
}

TutorialPlayMenu* Hud() { return TutorialPlayMenu::IsInstanceValid() ? TutorialPlayMenu::Instance().Get() : nullptr; }
}  // namespace

bool TutorialNightView::Running() const { return Manager() != nullptr; }

bool TutorialNightView::HudExists() const { return Hud() != nullptr; }

// Empty both when no manager exists and when the manager has no lesson; Running() tells the two
// apart.
std::optional<GameTool::NightKind> TutorialNightView::LessonNight() const {
    auto* manager = Manager();
    if (manager == nullptr || manager->Lesson() == nullptr) return std::nullopt;
    return manager->Lesson()->night;
}

void TutorialNightView::SetActiveMission(GameTool::MissionIngameName task) const {
    if (auto* manager = Manager()) manager->activeMission = task;
}

void TutorialNightView::ActiveMissionButton(bool shown) const {
    if (auto* hud = Hud()) hud->ActiveMissionButton(shown);
}

void TutorialNightView::ShowMission() const {
    if (auto* manager = Manager()) manager->ShowMission();
}

// The tutorial's key always carries the last picture of the first set.
void TutorialNightView::DeliverKey() const {
    // Picture ids count from 0: with six pictures the key fills slot 5, the one
    // ShowEffectItemCollectIngameTutorial1_1 leaves open.
    if (auto* hud = Hud()) hud->EffectCollectItem(TutorialSceneManager::PictureCount() - 1);
}

void TutorialNightView::CollectBlood() const {
    if (auto* manager = Manager()) manager->CollectBlood();
}

void TutorialNightView::TouchMachine() const {
    if (auto* manager = Manager()) manager->TouchMachine();
}

void TutorialNightView::UpdateStateMission(GameTool::MissionIngameName task) const {
    if (auto* hud = Hud()) hud->UpdateStateMission(int(task));
}

Night::CharacterControl* TutorialNightView::Player() const {
    auto* manager = Manager();
    return manager != nullptr ? manager->characterControl.Get() : nullptr;
}

}  // namespace Modes
