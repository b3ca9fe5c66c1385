/*
 * Registers the templates of DemoMenu, DemoPopup and ToastMgr in one call for RegisterGameScreens.
 */
#include "GameTool/GameToolScreens.h"

#include "GameTool/DemoMenu.h"
#include "GameTool/DemoPopup.h"
#include "GameTool/ToastMgr.h"

namespace GameTool {

void RegisterScreens() {
    DemoMenu::RegisterTemplate();
    DemoPopup::RegisterTemplate();
    ToastMgr::RegisterTemplate();
}

}  // namespace GameTool
