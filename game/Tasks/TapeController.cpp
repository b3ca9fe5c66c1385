/*
 * Passes the end of a tape drag to the current CloseBoxManager, if there is one.
 */
#include "Tasks/TapeController.h"

#include "Tasks/CloseBoxManager.h"

namespace Tasks {

void TapeController::DragEnded() {
    if (auto popup = CloseBoxManager::Instance()) popup->TapeDropped(*this);
}

}  // namespace Tasks
