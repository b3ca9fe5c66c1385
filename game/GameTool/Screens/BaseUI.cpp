/*
 * Passes a screen's pop to the canvas manager, if there is one.
 */
#include "GameTool/Screens/BaseUI.h"

#include "GameTool/Screens/CanvasManager.h"

namespace GameTool {

void BaseUI::Pop() {
    if (auto manager = CanvasManager::Instance()) manager->Pop(this);
}

}  // namespace GameTool
