#pragma once
#include <map>
#include <string>

#include "Services/Analytics/IAnalytic.h"

namespace Tollvar::Analytics {

// The limited (attribution) sink: every key and value travels as text. Initialised with the
// attribution dev key and app id, which are never logged.
class AFAnalytics : public IAnalytic {
public:
    // args: dev key, app id.
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& name) override;
    void TrackEvent(const std::string& name, const AnalyticMap& map) override;

    // The messaging token, for the attribution service's uninstall tracking.
    void UpdateServerUninstallToken(const std::string& token);

    // The attribution service's ad-revenue log (currency "USD").
    void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork, double revenue,
                      const std::map<std::string, std::string>& extra);

    bool started = false;
};

}  // namespace Tollvar::Analytics
