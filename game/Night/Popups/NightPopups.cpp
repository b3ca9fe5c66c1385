/*
 * Registers the six popup templates in one call; each popup class describes its own template, so a
 * new popup here needs only its include and its line below.
 */
#include "Night/Popups/NightPopups.h"

#include "Night/Popups/LosePopup.h"
#include "Night/Popups/MoreTimePopup.h"
#include "Night/Popups/RevivePopup.h"
#include "Night/Popups/ShopBoosterPopup.h"
#include "Night/Popups/WinModeRunTopDownPopup.h"
#include "Night/Popups/WinPopupController.h"

namespace Night {

void RegisterPopupTemplates() {
    WinPopupController::RegisterTemplate();
    WinModeRunTopDownPopup::RegisterTemplate();
    RevivePopup::RegisterTemplate();
    LosePopup::RegisterTemplate();
    MoreTimePopup::RegisterTemplate();
    ShopBoosterPopup::RegisterTemplate();
}

}  // namespace Night
