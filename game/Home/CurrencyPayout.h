#pragma once
#include "Data/Types/ItemResourceType.h"
#include "Services/Analytics/AnalyticID.h"
#include "Services/Analytics/AnalyticValue.h"

namespace GameTool::Home {

// Pays a reward of coins or diamonds as the home screens do: the icons fly to the counter (which
// credits the profile at once; without the effect manager the profile is credited directly) and
// the gain is tracked as earned at that place. Nothing for an amount of 0 or less.
void PayCurrency(ItemResourceType type, int amount, Tollvar::Analytics::AnalyticID::LocationTracking place,
                 const Tollvar::Analytics::AnalyticMap* extras = nullptr);

}  // namespace GameTool::Home
