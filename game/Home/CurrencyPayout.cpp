#include "Home/CurrencyPayout.h"

#include "Data/Profile/GameData.h"
#include "Presentation/Effects/AddItemEffectManager.h"
#include "Services/Analytics/TrackingManager.h"

namespace GameTool::Home {

void PayCurrency(ItemResourceType type, int amount, Tollvar::Analytics::AnalyticID::LocationTracking place,
                 const Tollvar::Analytics::AnalyticMap* extras) {
    if (amount <= 0) return;
    if (AddItemEffectManager::IsInstanceValid())
        AddItemEffectManager::Instance()->ShowItemsUI(type, amount);
    else if (GameData::IsInstanceValid())
        GameData::Instance()->AddCurrency(type, amount);
    using namespace Tollvar::Analytics;
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackGameEconomy(engine::EnumName(type), amount, AnalyticID::GameEconomyState::earn,
                                                      place, extras);
}

}  // namespace GameTool::Home
