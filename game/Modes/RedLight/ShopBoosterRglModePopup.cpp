/*
 * Sets the two boosters this popup offers, in its constructor, and registers its screen with a
 * content size of 940 by 1000.
 */
#include "Modes/RedLight/ShopBoosterRglModePopup.h"

namespace Modes {

ShopBoosterRglModePopup::ShopBoosterRglModePopup() {
    listSkillInfo = {GameTool::SkillNameType::MoreTime, GameTool::SkillNameType::BoostSpeed};
}

void ShopBoosterRglModePopup::RegisterTemplate() {
    GameTool::PopupDef def;
    def.contentSize = {940, 1000};
    BasePopup::RegisterTemplate<ShopBoosterRglModePopup>("Screens/ShopBoosterRglModePopup", def);
}

}  // namespace Modes
