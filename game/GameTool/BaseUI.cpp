/*
 * Closes this screen through the canvas manager; without one, nothing happens.
 */
#include "GameTool/BaseUI.h"

#include "GameTool/CanvasManager.h"

namespace GameTool {

void BaseUI::Pop() {
    if (auto manager = CanvasManager::Instance()) manager->Pop(this);
}

}  // namespace GameTool
