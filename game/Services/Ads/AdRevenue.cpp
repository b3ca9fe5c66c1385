/*
 * Passes a revenue event to the analytics service unchanged, or drops it without a trace when
 * consent does not allow sending.
 */
#include "Services/Ads/AdRevenue.h"

#include "Services/Analytics/TrackingManager.h"
#include "engine/services/AnalyticsService.h"

namespace Tollvar {

void AdRevenue::SendStraight(const std::string& event, const engine::AnalyticsParams& params) {
    if (!Analytics::TrackingManager::ConsentAllowsSending()) return;
    engine::AnalyticsService::LogEvent(engine::AnalyticsService::kAnalytics, event, params);
}

}  // namespace Tollvar
