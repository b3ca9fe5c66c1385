#pragma once
#include "Data/Profile/Wallet.h"
#include "Data/Types/ItemResourceType.h"
#include "Services/Analytics/AnalyticID.h"
#include "Services/Analytics/AnalyticValue.h"

namespace GameTool::Home {

// Pays a reward of coins or diamonds as the home screens do: `decision` (with whatever else the
// reward changes, e.g. an ad bonus) takes the credit, flown to the counter, tracked as earned at
// `place`, and is made; then the icons fly. An amount of 0 or less adds nothing to the decision
// (it is still made). False when the ledger refused the decision (nothing flies then).
bool PayCurrency(Wallet::Decision decision, ItemResourceType type, int amount,
                 Tollvar::Analytics::AnalyticID::LocationTracking place,
                 const Tollvar::Analytics::AnalyticMap* extras = nullptr);

}  // namespace GameTool::Home
