#pragma once
#include "Night/Popups/ShopBoosterPopup.h"

namespace Modes {

// The booster trial popup of the red-light race, from its second play on: more time and more
// speed, one rewarded ad each, for the whole race.
class ShopBoosterRglModePopup : public Night::ShopBoosterPopup {
public:
    ShopBoosterRglModePopup();

    // "Screens/ShopBoosterRglModePopup".
    static void RegisterTemplate();
};

}  // namespace Modes
