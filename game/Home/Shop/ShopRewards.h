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
    // The earned ad of a coins-by-ad button, as one decision: the bonus diamonds at `bonusPlace`
    // and the remote coins (GameRemote.CoinGetInReward), flown to the counter and tracked at `place`.
    static void PayCoinReward(Place bonusPlace, Place place);
    static int CoinGetInReward();
};

}  // namespace GameTool
