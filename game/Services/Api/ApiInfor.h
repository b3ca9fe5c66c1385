/*
 * Holds the ad switches and timings as a plain value, with the member initialisers in force until
 * a decoded value replaces them. JsonFields ties each key to a member pointer for the JSON codec.
 */
#pragma once
#include <string>
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace Tollvar {

// The ad switches and timings: the remote value of "api_infor" (field names are the JSON keys).
struct ApiInfor {
    bool IsEnableDebug = false;
    bool IsUseBanner = false;
    bool IsUseInterstitial = false;
    bool IsUseReward = false;
    bool IsMuteMaxAds = false;
    bool UseGDPR = false;
    std::string useAdaptiveBanner;
    int InterstitialInterval = 60;
    float TimeLoading = 1;

    // Compares member by member, so the TimeLoading floats must match exactly, with no tolerance.
    bool operator==(const ApiInfor&) const = default;

    // A new field must be listed here as well, or the codec cannot reach it; the defaulted
    // comparison picks it up by itself.
    static constexpr auto JsonFields() {
        using R = ApiInfor;
        using engine::Field;
        return std::make_tuple(Field("IsEnableDebug", &R::IsEnableDebug), Field("IsUseBanner", &R::IsUseBanner),
                               Field("IsUseInterstitial", &R::IsUseInterstitial), Field("IsUseReward", &R::IsUseReward),
                               Field("IsMuteMaxAds", &R::IsMuteMaxAds), Field("UseGDPR", &R::UseGDPR),
                               Field("useAdaptiveBanner", &R::useAdaptiveBanner),
                               Field("InterstitialInterval", &R::InterstitialInterval),
                               Field("TimeLoading", &R::TimeLoading));
    }
};

}  // namespace Tollvar
