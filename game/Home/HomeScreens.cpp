#include "Home/HomeScreens.h"

#include "Home/Wheel/SpinPopup.h"

namespace GameTool::Home {

void RegisterScreens() { SpinPopup::RegisterTemplate(); }

}  // namespace GameTool::Home
