#pragma once
#include <string>

#include "engine/services/AnalyticsParam.h"

namespace Tollvar {

// Revenue events that the ad managers send straight to the analytics service (not through the
// hub), still only with the player's consent.
class AdRevenue {
public:
    // The attribution service's names of the mediation networks.
    static constexpr const char* kMediationIronSource = "ironsource";
    static constexpr const char* kMediationAdmob = "admob";

    static void SendStraight(const std::string& event, const engine::AnalyticsParams& params);
};

}  // namespace Tollvar
