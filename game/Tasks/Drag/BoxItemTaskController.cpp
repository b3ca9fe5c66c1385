/*
 * Passes a box's drag to the popup. Picking it up hides the tutorial; letting go submits the box
 * with its world x and y.
 */
#include "Tasks/Drag/BoxItemTaskController.h"

#include "Tasks/Drag/PutBoxManager.h"

namespace Tasks {

void BoxItemTaskController::DragBegan() {
    GetTransform()->SetAsLastSibling();  // carried over the other boxes
    if (auto popup = PutBoxManager::Instance()) popup->ShowTut(false);
}

void BoxItemTaskController::DragEnded() {
    engine::Vector3 at = GetTransform()->Position();
    if (auto popup = PutBoxManager::Instance()) popup->CheckSuccess(*this, at.x, at.y);
}

}  // namespace Tasks
