/*
 * Sends events and ad revenue to the attribution service. Init starts the service; after that,
 * both TrackEvent forms and LogAdRevenue build a parameter list and log it under the kAttribution
 * target.
 */
#include "Services/Analytics/AFAnalytics.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"

namespace Tollvar::Analytics {

using engine::AnalyticsParam;
using engine::AnalyticsService;

void AFAnalytics::Init(const std::vector<std::string>& args) {
    // Missing arguments become empty strings. The service is started even so, and only an empty
    // dev key leaves initSuccess false; a missing app id does not.
    std::string devKey = args.size() >= 1 ? args[0] : "";
    std::string appId = args.size() >= 2 ? args[1] : "";
    engine::AttributionService::Start(devKey, appId);
    started = true;
    initSuccess = !devKey.empty();
}

void AFAnalytics::UpdateServerUninstallToken(const std::string& token) {
    engine::AttributionService::UpdateServerUninstallToken(token);
}

void AFAnalytics::TrackEvent(const std::string& name, const AnalyticMap& map) {
    engine::AnalyticsParams params;
    for (auto& [key, value] : map) {
        // Numbers and other value kinds lose their type here: the service receives the text form
        // alone.
        std::string text = ValueText(value);
        engine::Log::Debug("AFAnalytics: " + name + "- Parameters: " + key + "--" + text);
        params.push_back(AnalyticsParam::Text(key, text));
    }
    AnalyticsService::LogEvent(AnalyticsService::kAttribution, name, params);
}

void AFAnalytics::TrackEvent(const std::string& name) {
    AnalyticsService::LogEvent(AnalyticsService::kAttribution, name);
    engine::Log::Debug("AppsFlyer: " + name);
}

void AFAnalytics::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                               double revenue, const std::map<std::string, std::string>& extra) {
    // The revenue is the one value sent as a number rather than text.
    engine::AnalyticsParams params = {AnalyticsParam::Text("monetization_network", monetizationNetwork),
                                      AnalyticsParam::Text("mediation_network", mediationNetwork),
                                      AnalyticsParam::Double("revenue", revenue),
                                      AnalyticsParam::Text("currency", "USD")};
    // Extras are appended, not merged: an extra named currency would add a second entry beside the
    // fixed one.
    for (auto& [key, value] : extra) params.push_back(AnalyticsParam::Text(key, value));
    AnalyticsService::LogEvent(AnalyticsService::kAttribution, "ad_revenue", params);
}

}  // namespace Tollvar::Analytics
