/*
 * Hands a finished tape drag to the CloseBox popup, if one exists.
 */
#include "Tasks/Drag/TapeController.h"

#include "Tasks/Drag/CloseBoxManager.h"

namespace Tasks {

void TapeController::DragEnded() {
    if (auto popup = CloseBoxManager::Instance()) popup->TapeDropped(*this);
}

}  // namespace Tasks
