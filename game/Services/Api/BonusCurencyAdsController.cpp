#include "Services/Api/BonusCurencyAdsController.h"

#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Tollvar {

void BonusCurencyAdsController::OnEnable() {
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
