#pragma once
#include <cstdint>
#include <string>

#include "engine/services/ads/AdFormat.h"

namespace engine {

// How the stand-in ad networks answer: per ad-unit id, then per format, with a default for every
// other ad. Set from the command line (--ads fill|nofill|decline|asked) and by tests. Main thread only.
struct AdAnswer {
    bool fill = true;         // loads succeed
    bool earn = true;         // a rewarded ad grants its reward when its countdown ends
    bool failToShow = false;  // a loaded ad fails when shown
    float loadDelay = 0.5f;   // seconds of real time from the request to the result
    int64_t paidMicros = 2500;
    std::string currency = "USD";
    std::string error = "No fill";
};

class AdScript {
public:
    // "fill": every load fills and rewarded ads are earned; "nofill": every load fails;
    // "decline": loads fill, but the viewer closes rewarded ads before they are earned;
    // "asked": only what a player asks for fills (rewarded ads, and banners), while interstitials
    // and app-open ads, which come unasked, find no fill: a desktop player is not interrupted.
    // False for an unknown mode.
    static bool SetMode(const std::string& mode);
    static void SetDefault(const AdAnswer& answer);
    static void SetForUnit(const std::string& unitId, const AdAnswer& answer);
    // The answer for an ad: its unit's, else the default (with no fill for a format the mode
    // leaves unfilled).
    static AdAnswer For(AdFormat format, const std::string& unitId);
    static AdAnswer For(const std::string& unitId);
    // Seconds a rewarded ad counts down before its close button works.
    static float RewardedCountdown();
    static void SetRewardedCountdown(float seconds);
};

}  // namespace engine
