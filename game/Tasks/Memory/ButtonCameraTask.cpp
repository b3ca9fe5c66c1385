/*
 * Runs one number button of a keypad: it shows its number, passes a press to the shared popup and
 * sets its highlight by the answer. Init gives the number that Click later hands to CheckClick.
 * The popup drives the pulse through Flicker, so one press can call back into this button before
 * Click returns.
 */
#include "Tasks/Memory/ButtonCameraTask.h"

#include "Tasks/Memory/CameraTaskPopup.h"
#include "engine/tween/Tweens.h"

namespace Tasks {

using namespace engine;

void ButtonCameraTask::Start() {
    // An image that is already tweening is left alone, so a pulse begun before Start runs is not
    // wiped out.
    if (turnOnImg != nullptr && !Tweens::IsTweening(turnOnImg)) turnOnImg->SetColor(turnOnImg->GetColor().WithAlpha(0));
    Ref<ButtonCameraTask> self(this);
    if (numberBtn != nullptr) numberBtn->onClick.AddListener([self] {
        if (self != nullptr) self->Click();
    }, Ref<Object>(self));
}

void ButtonCameraTask::Init(int number) {
    id = number;
    if (numberTxt != nullptr) numberTxt->SetText(std::to_string(number));
}

void ButtonCameraTask::Click() {
    if (clicked) return;
    // Set before CheckClick, which on a wrong number calls Flicker(true) on the buttons, this one
    // included, and so frees them for another press.
    clicked = true;
    TaskPopup::PostDoneTut(this);
    auto popup = CameraTaskPopup::Instance();
    bool accepted = popup != nullptr && popup->CheckClick(id);
    if (turnOnImg == nullptr) return;
    if (accepted) {
        turnOnImg->SetColor(turnOnImg->GetColor().WithAlpha(1));
        TaskPopup::Shot(GameTool::eSoundName::ClickRemember);
    }
    Tweens::KillByTarget(turnOnImg);
}

void ButtonCameraTask::Flicker(bool turnOff) {
    if (turnOnImg == nullptr) return;
    if (!turnOff) {
        Tweens::DOFade(turnOnImg, 1, 0.25f).SetLoops(-1, LoopType::Yoyo);
        return;
    }
    turnOnImg->SetColor(turnOnImg->GetColor().WithAlpha(0));
    Tweens::KillByTarget(turnOnImg);
    clicked = false;
}

void ButtonCameraTask::TurnOff() {
    if (turnOnImg == nullptr) return;
    Ref<ButtonCameraTask> self(this);
    Tweens::DOFade(turnOnImg, 0, 0.25f).SetEase(Ease::Linear).OnComplete([self] {
        if (self != nullptr) self->clicked = false;
    });
}

}  // namespace Tasks
