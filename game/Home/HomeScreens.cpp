/*
 * Registers the templates of the home menu and its popups with one call per class, so a new home
 * screen needs its own line in RegisterScreens.
 */
#include "Home/HomeScreens.h"

#include "Home/Daily/DailyRewardPopup.h"
#include "Home/HomeMenu.h"
#include "Home/Settings/FirstEditProfilePopup.h"
#include "Home/Settings/NotEnoughtCoinPopup.h"
#include "Home/Settings/SettingPopup.h"
#include "Home/Wheel/SpinPopup.h"

namespace GameTool::Home {

void RegisterScreens() {
    HomeMenu::RegisterTemplate();
    DailyRewardPopup::RegisterTemplate();
    SpinPopup::RegisterTemplate();
    SettingPopup::RegisterTemplate();
    FirstEditProfilePopup::RegisterTemplate();
    NotEnoughtCoinPopup::RegisterTemplate();
}

}  // namespace GameTool::Home
