/*
 * Passes a box's drag to the popup: picking it up hides the tutorial, letting go submits its
 * position for checking.
 */
#include "Tasks/BoxItemTaskController.h"

#include "Tasks/PutBoxManager.h"

namespace Tasks {

void BoxItemTaskController::DragBegan() {
    if (auto popup = PutBoxManager::Instance()) popup->ShowTut(false);
}

void BoxItemTaskController::DragEnded() {
    engine::Vector3 at = GetTransform()->Position();
    if (auto popup = PutBoxManager::Instance()) popup->CheckSuccess(*this, at.x, at.y);
}

}  // namespace Tasks
