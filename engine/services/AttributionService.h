#pragma once
#include <string>

namespace engine {

// Stand-in for the attribution SDK's own state: whether it has been started (with its dev key
// and app id) and the uninstall-tracking token it was given. Its events go through
// AnalyticsService's "attribution" channel. Main thread only; cleared on an engine reset.
class AttributionService {
public:
    static void Start(const std::string& devKey, const std::string& appId);
    static bool IsStarted();
    static void UpdateServerUninstallToken(const std::string& token);
    // The last token given (empty before any).
    static std::string UninstallToken();
};

}  // namespace engine
