#pragma once
#include <memory>

#include "Services/Analytics/IAnalytic.h"
#include "engine/services/AnalyticsParam.h"

namespace Tollvar::Analytics {

// The full analytics sink. Events with parameters sent before the platform's dependency check
// has finished wait for it; parameterless ones are dropped. Map values reach the service typed:
// texts as text, single and double numbers as double, 32- and 64-bit integers as long, anything
// else (enumerations above all) as its text.
class FirebaseAnalytics : public IAnalytic, public std::enable_shared_from_this<FirebaseAnalytics> {
public:
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& name) override;
    void TrackEvent(const std::string& name, const AnalyticMap& map) override;

    static engine::AnalyticsParams Convert(const AnalyticMap& map);

private:
    void Send(const std::string& name, const AnalyticMap& map);
};

}  // namespace Tollvar::Analytics
