#pragma once
#include "Night/Popups/ShopBoosterPopup.h"

namespace Modes {

// The booster trial popup of the runner, from its second play on: speed, shield and magnet, one
// rewarded ad each, for the whole level.
class ShopBoosterRunModePopup : public Night::ShopBoosterPopup {
public:
    ShopBoosterRunModePopup();

    // "Screens/ShopBoosterRunModePopup".
    static void RegisterTemplate();
};

}  // namespace Modes
