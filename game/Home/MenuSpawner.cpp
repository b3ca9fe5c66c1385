/*
 * Pushes SelectModePopup at Start, or does nothing without a canvas manager.
 */
#include "Home/MenuSpawner.h"

#include "GameTool/Screens/CanvasManager.h"

namespace GameTool {

void MenuSpawner::Start() {
    if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::SelectModePopup);
}

}  // namespace GameTool
