/*
 * Sets the inherited booster popup to offer the runner's three skills, and registers it by its
 * screen name with its own content size.
 */
#include "Modes/Runner/ShopBoosterRunModePopup.h"

namespace Modes {

ShopBoosterRunModePopup::ShopBoosterRunModePopup() {
    listSkillInfo = {GameTool::SkillNameType::BoostSpeed, GameTool::SkillNameType::Shield, GameTool::SkillNameType::Magnet};
}

void ShopBoosterRunModePopup::RegisterTemplate() {
    GameTool::PopupDef def;
    def.contentSize = {940, 1300};
    BasePopup::RegisterTemplate<ShopBoosterRunModePopup>("Screens/ShopBoosterRunModePopup", def);
}

}  // namespace Modes
