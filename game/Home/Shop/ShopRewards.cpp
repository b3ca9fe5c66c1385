#include "Home/Shop/ShopRewards.h"

#include "Data/Profile/GameData.h"
#include "Home/CurrencyPayout.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "Services/FirebaseRemote.h"

namespace GameTool {

using Tollvar::FirebaseService::FirebaseRemote;

void ShopRewards::ShowReward(Place place, const Tollvar::Analytics::AnalyticMap* extras,
                             std::function<void(bool)> answer) {
    if (!Tollvar::API::IsInstanceValid()) {
        answer(false);
        return;
    }
    Tollvar::API::Instance()->ShowReward(std::move(answer), place, extras);
}

void ShopRewards::PayAdBonus(Place place) {
    int bonus = FirebaseRemote::IsInstanceValid() ? FirebaseRemote::Instance()->GetGameRemote()->BonusDiamondRewardAds : 0;
    if (bonus <= 0 || !GameData::IsInstanceValid()) return;
    GameData::Instance()->AddCurrency(ItemResourceType::Diamond, bonus);
    using Tollvar::Analytics::TrackingManager;
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackGameEconomy("Diamond", bonus, Tollvar::Analytics::AnalyticID::GameEconomyState::earn,
                                                      place);
}

int ShopRewards::CoinGetInReward() {
    return FirebaseRemote::IsInstanceValid() ? FirebaseRemote::Instance()->GetGameRemote()->CoinGetInReward : 0;
}

void ShopRewards::PayCoinReward(Place place) { Home::PayCurrency(ItemResourceType::Coin, CoinGetInReward(), place); }

}  // namespace GameTool
