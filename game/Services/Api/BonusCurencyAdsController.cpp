/*
 * Builds a small badge on a button and fills it from the remote BonusDiamondRewardAds value. That
 * value is read only in OnEnable, so a change made while the object is active shows at the next
 * enabling.
 */
#include "Services/Api/BonusCurencyAdsController.h"

#include "GameTool/Palette.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Tollvar {

engine::Ref<BonusCurencyAdsController> BonusCurencyAdsController::AddBadge(engine::Transform* button) {
    namespace ui = engine::ui;
    using engine::UiAnchors;
    // The controller sits on the corner group, which stays active; the badge inside it shows or hides.
    auto corner = ui::Group(button, "BonusAds").Anchor(UiAnchors::TopRight()).Size({150, 64}).At({-10, 26});
    auto badge = ui::Panel(corner, "Badge", UiAnchors::Center(), {150, 64}, "RoundedRect", GameTool::Palette::Night);
    badge.RaycastTarget(false);
    // The label's box stops 56 units short of the right edge, leaving room for the 44-unit icon.
    auto label = ui::Label(ui::Group(badge, "Box").Offsets({8, 0}, {-56, 0}), "Value", "", 38, GameTool::Palette::Diamond);
    ui::Panel(badge, "Icon", UiAnchors::Right(), {44, 44}, "Icons/Diamond").At({-30, 0}).RaycastTarget(false);
    // If it sat on the badge, hiding the badge would disable the controller too, and its OnEnable
    // could not bring the badge back.
    auto bonus = corner.Add<BonusCurencyAdsController>();
    bonus->valueBonusText = label.Get<engine::Text>();
    bonus->parrentObj = badge.Handle();
    return bonus;
}

void BonusCurencyAdsController::OnEnable() {
    // Stays 0 without a remote instance, which hides the badge just as a zero or negative bonus
    // does.
    int bonus = 0;
    if (FirebaseService::FirebaseRemote::IsInstanceValid())
        bonus = FirebaseService::FirebaseRemote::Instance()->GetGameRemote()->BonusDiamondRewardAds;
    if (bonus > 0) {
        if (valueBonusText != nullptr) valueBonusText->SetText("+" + std::to_string(bonus));
        if (parrentObj != nullptr) parrentObj->SetActive(true);
    } else if (parrentObj != nullptr) {
        parrentObj->SetActive(false);
    }
}

}  // namespace Tollvar
