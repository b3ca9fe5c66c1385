#pragma once
#include <functional>

#include "Services/Analytics/AnalyticID.h"
#include "Services/Analytics/AnalyticValue.h"

namespace GameTool {

// The rewarded-ad steps the shops and the new-skin popup share.
class ShopRewards {
public:
    using Place = Tollvar::Analytics::AnalyticID::LocationTracking;

    // Shows a rewarded ad; `answer(earned)` runs once with the outcome (false at once without an
    // ad service).
    static void ShowReward(Place place, const Tollvar::Analytics::AnalyticMap* extras, std::function<void(bool)> answer);
    // The remote bonus diamonds of an earned ad (GameRemote.BonusDiamondRewardAds, when above 0),
    // tracked as earned at `place`.
    static void PayAdBonus(Place place);
    // The remote coins of a coins-by-ad button (GameRemote.CoinGetInReward), flown to the counter
    // and tracked as earned at `place`.
    static void PayCoinReward(Place place);
    static int CoinGetInReward();
};

}  // namespace GameTool
