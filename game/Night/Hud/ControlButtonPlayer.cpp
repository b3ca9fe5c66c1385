/*
 * Turns a finger press on a HUD button into an action and runs that button's cooldown.
 * OnPointerDown picks the action from type_buttoncontrol and hands it to the night controller or
 * its character, or to the tutorial when there is no night controller. A press on the skill button
 * does not start the cooldown itself: the SkillDummy event does, through StartCooldown, and Update
 * then counts it down. While the overlay runs, CoolingDown blocks the skill action.
 */
#include "Night/Hud/ControlButtonPlayer.h"

#include <cmath>

#include "GameTool/Events/EventDispatcher.h"
#include "Night/Crew/CharacterControl.h"
#include "Night/GameController.h"
#include "Night/TutorialLink.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace Night {

void ControlButtonPlayer::Start() {
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::SkillDummy,
                                                GameTool::EventCallback::Bind(this, &ControlButtonPlayer::OnSkillDummy));
    listening_ = true;
    if (GameController::IsInstanceValid()) gameControl = GameController::Instance();
    buttonScale = GetGameObject()->GetComponent<GameTool::ButtonScaler>();
}

void ControlButtonPlayer::SetPressEffect(bool on) {
    if (buttonScale != nullptr) buttonScale->SetEnabled(on);
}

// The removal binds the same object and method as the registration so that the two match;
// listening_ skips it when Start never ran.
void ControlButtonPlayer::OnDestroy() {
    if (listening_)
        GameTool::EventDispatcher::RemoveListener(GameTool::EventID::SkillDummy,
                                                  GameTool::EventCallback::Bind(this, &ControlButtonPlayer::OnSkillDummy));
}

bool ControlButtonPlayer::CoolingDown() const {
    return countdownPanel != nullptr && countdownPanel->GetGameObject()->ActiveSelf() && currentCountDown > 0;
}

void ControlButtonPlayer::OnPointerDown() {
    // The controller may not have existed yet when Start ran, so it is looked up again here.
    if (gameControl == nullptr && GameController::IsInstanceValid()) gameControl = GameController::Instance();
    auto game = gameControl;
    if (game == nullptr) {
        OnTutorialPointerDown();
        return;
    }
    switch (type_buttoncontrol) {
        case TYPE_BUTTONCONTROL::MISSION:
            ++presses;
            game->ShowMission();
            TutorialLink::Get().ShowMission();
            break;
        case TYPE_BUTTONCONTROL::USESKILL:
            // This check stands before the count, so a press during the cooldown leaves presses
            // unchanged.
            if (CoolingDown()) return;
            if (game->_charControl == nullptr) return;
            ++presses;
            game->_charControl->DropStraw_Skill();
            break;
        case TYPE_BUTTONCONTROL::HANDSHOOT:
            if (game->_charControl == nullptr) return;
            ++presses;
            game->_charControl->HandAttack();
            break;
        case TYPE_BUTTONCONTROL::CABINET:
            if (game->_charControl == nullptr) return;
            ++presses;
            game->_charControl->CabinetHide();
            break;
        case TYPE_BUTTONCONTROL::NONE: break;
    }
}

// The tutorial scene has no night controller: its mission and hand buttons act on its own
// manager and figure.
void ControlButtonPlayer::OnTutorialPointerDown() {
    const TutorialLink::View& tutorial = TutorialLink::Get();
    if (!tutorial.Running()) return;
    if (type_buttoncontrol == TYPE_BUTTONCONTROL::MISSION) {
        ++presses;
        tutorial.ShowMission();
    } else if (type_buttoncontrol == TYPE_BUTTONCONTROL::HANDSHOOT) {
        if (CharacterControl* player = tutorial.Player()) {
            ++presses;
            player->HandAttack();
        }
    }
}

void ControlButtonPlayer::StartCooldown() {
    // A button without an overlay or a cooldown length has no cooldown to show.
    if (coundownOriginal <= 0 || countdownPanel == nullptr) return;
    // A second event during a running cooldown starts it again from the full length.
    SetPressEffect(false);
    currentCountDown = coundownOriginal;
    if (txtTimeCountdown != nullptr) txtTimeCountdown->SetText(std::to_string(int(coundownOriginal)));
    countdownPanel->SetFillAmount(1);
    countdownPanel->GetGameObject()->SetActive(true);
}

void ControlButtonPlayer::Update() {
    if (currentCountDown <= 0 || coundownOriginal <= 0 || countdownPanel == nullptr) return;
    currentCountDown -= engine::Time::DeltaTime();
    // With a length of 10 and 2.5 seconds left the overlay fills 0.25 and the text reads 2; the
    // text cuts fractions, so the last second reads 0. The clamp keeps both from going negative
    // when a frame oversteps the end.
    countdownPanel->SetFillAmount(std::max(currentCountDown, 0.f) / coundownOriginal);
    if (txtTimeCountdown != nullptr) txtTimeCountdown->SetText(std::to_string(int(std::trunc(std::max(currentCountDown, 0.f)))));
    if (currentCountDown > 0) return;
    countdownPanel->GetGameObject()->SetActive(false);
    SetPressEffect(true);
}

}  // namespace Night
