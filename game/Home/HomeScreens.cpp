#include "Home/HomeScreens.h"

#include "Home/Daily/DailyRewardPopup.h"
#include "Home/HomeMenu.h"
#include "Home/Wheel/SpinPopup.h"

namespace GameTool::Home {

void RegisterScreens() {
    HomeMenu::RegisterTemplate();
    DailyRewardPopup::RegisterTemplate();
    SpinPopup::RegisterTemplate();
}

}  // namespace GameTool::Home
