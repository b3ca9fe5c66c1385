/*
 * Builds nothing itself: each screen class registers its own template, and a further one needs its
 * call here.
 */
#include "GameTool/Screens/GameToolScreens.h"

#include "GameTool/Demo/DemoMenu.h"
#include "GameTool/Demo/DemoPopup.h"
#include "GameTool/Screens/ToastMgr.h"

namespace GameTool {

void RegisterScreens() {
    DemoMenu::RegisterTemplate();
    DemoPopup::RegisterTemplate();
    ToastMgr::RegisterTemplate();
}

}  // namespace GameTool
