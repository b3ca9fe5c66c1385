/*
 * Decides at release whether a drag of the lever handle was a pull, and sends the handle home
 * either way. A pull locks the handle and starts the popup's success chain.
 */
#include "Tasks/Levers/SwitchLeverController.h"

#include "Tasks/Levers/LeverTaskPopup.h"
#include "engine/core/Log.h"

namespace Tasks {

using namespace engine;

void SwitchLeverController::Awake() {
    followX = false;
    Vector3 local = GetTransform()->LocalPosition();
    originPos = {local.x, local.y};
}

void SwitchLeverController::SetupStart() {
    offsetY = 0;
    dragging = false;
    canCheck = true;
    GetTransform()->SetLocalPosition({originPos.x, originPos.y, 0});
}

void SwitchLeverController::DragEnded() {
    // Read before the handle is moved home, or the test would see the rest position.
    float y = GetTransform()->Position().y;
    GetTransform()->SetLocalPosition({originPos.x, originPos.y, 0});
    offsetY = 0;
    if (switchFake2 == nullptr) {
        Log::Warning("Lever " + GetGameObject()->Name() + ": no mark to pull past");
        return;
    }
    // World heights are compared, and an equal height counts as a pull.
    if (y > switchFake2->Position().y) {
        canCheck = true;
        return;
    }
    canCheck = false;
    if (emptyGarbageTaskPopup != nullptr) emptyGarbageTaskPopup->CheckSuccess();
    TaskPopup::PostDoneTut(this);
}

}  // namespace Tasks
