/*
 * Starts rewarded ads and pays out the coins-for-an-ad reward. Callers pay from inside the answer
 * callback, once it reports the ad as earned.
 */
#include "Home/Shop/ShopRewards.h"

#include "Home/CurrencyPayout.h"
#include "Services/Api/API.h"
#include "Services/FirebaseRemote.h"

namespace GameTool {

using Tollvar::FirebaseService::FirebaseRemote;

void ShopRewards::ShowReward(Place place, const Tollvar::Analytics::AnalyticMap* extras,
                             std::function<void(bool)> answer) {
    if (!Tollvar::API::IsInstanceValid()) {
        // The answer must still come, since callers disable their ad buttons until it does.
        answer(false);
        return;
    }
    Tollvar::API::Instance()->ShowReward(std::move(answer), place, extras);
}

int ShopRewards::CoinGetInReward() {
    return FirebaseRemote::IsInstanceValid() ? FirebaseRemote::Instance()->GetGameRemote()->CoinGetInReward : 0;
}

void ShopRewards::PayCoinReward(Place bonusPlace, Place place) {
    Wallet::Decision decision("coins for an ad");
    // The bonus joins the decision before it is handed to PayCurrency, so one decision carries
    // both.
    decision.CreditAdBonus(bonusPlace);
    Home::PayCurrency(std::move(decision), ItemResourceType::Coin, CoinGetInReward(), place);
}

}  // namespace GameTool
