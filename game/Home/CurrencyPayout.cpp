/*
 * Books first and flies second: a decision still empty after the credit step returns true without
 * reaching the wallet, and a refused one returns before any icon flies.
 */
#include "Home/CurrencyPayout.h"

#include "Presentation/Effects/RewardFlight.h"

namespace GameTool::Home {

bool PayCurrency(Wallet::Decision decision, ItemResourceType type, int amount,
                 Tollvar::Analytics::AnalyticID::LocationTracking place, const Tollvar::Analytics::AnalyticMap* extras) {
    if (amount > 0) decision.Credit(type, amount, place, Wallet::Shown::ByFlight, extras);
    if (decision.Empty()) return true;
    if (!Wallet::Make(decision)) return false;
    RewardFlight::Gain(type, amount);
    return true;
}

}  // namespace GameTool::Home
