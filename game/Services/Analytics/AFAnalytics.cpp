#include "Services/Analytics/AFAnalytics.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"

namespace Tollvar::Analytics {

using engine::AnalyticsParam;
using engine::AnalyticsService;

void AFAnalytics::Init(const std::vector<std::string>& args) {
    // The SDK starts with the dev key and app id; the stand-in only needs to know it started.
    started = true;
    initSuccess = args.size() >= 2 && !args[0].empty();
}

void AFAnalytics::TrackEvent(const std::string& name, const AnalyticMap& map) {
    engine::AnalyticsParams params;
    for (auto& [key, value] : map) {
        std::string text = ValueText(value);
        engine::Log::Info("AFAnalytics: " + name + "- Parameters: " + key + "--" + text);
        params.push_back(AnalyticsParam::Text(key, text));
    }
    AnalyticsService::LogEvent(AnalyticsService::kAttribution, name, params);
}

void AFAnalytics::TrackEvent(const std::string& name) {
    AnalyticsService::LogEvent(AnalyticsService::kAttribution, name);
    engine::Log::Info("AppsFlyer: " + name);
}

void AFAnalytics::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                               double revenue, const std::map<std::string, std::string>& extra) {
    engine::AnalyticsParams params = {AnalyticsParam::Text("monetization_network", monetizationNetwork),
                                      AnalyticsParam::Text("mediation_network", mediationNetwork),
                                      AnalyticsParam::Double("revenue", revenue),
                                      AnalyticsParam::Text("currency", "USD")};
    for (auto& [key, value] : extra) params.push_back(AnalyticsParam::Text(key, value));
    AnalyticsService::LogEvent(AnalyticsService::kAttribution, "ad_revenue", params);
}

}  // namespace Tollvar::Analytics
