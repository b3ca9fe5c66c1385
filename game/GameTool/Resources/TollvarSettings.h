/*
 * Holds the settings as plain fields with defaults, together with the table that ties each field
 * to its JSON name. TollvarSettings::Load starts from a default object and lets the JSON codec
 * fill it through JsonFields, so the initializers below are what callers see when the file cannot
 * be used. Callers receive the result as a shared pointer to const and cannot change it.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar {

// The numbers are local to each enum: 1 is Appsflyer here but Admob in MendiationType, so the two
// must not be exchanged as integers.
enum class MMPType { None = 0, Appsflyer = 1, Adjust = 2, Singular = 3 };
enum class MendiationType { None = 0, Admob = 1, Applovin = 2, IronSource = 3 };

// The build settings asset: ad, attribution and mediation settings, read by name at start by the
// ad managers and the analytics hub. Its values live in content/TollvarSettings.json; keys, secrets
// and ad-unit ids are settings, never code, and are never logged.
struct TollvarSettings {
    static constexpr const char* TollvarSettingsResDir = "Assets/GameTool/Resources";
    // The name has no extension; Load appends ".json" to it and asks for "TollvarSettings.json".
    static constexpr const char* TollvarSettingsFile = "TollvarSettings";
    static constexpr const char* TollvarSettingsFileExtension = ".asset";

    std::string buildVersion;
    // These switches start as true, so a feature is turned off only by an explicit false in the
    // file. When the defaults are in force the features are on, while mmpType and mendiationType
    // both stay at None.
    bool useMMVibrate = true;
    bool useSpine = true;
    bool useGGReview = true;
    bool useFirebase = true;
    MMPType mmpType = MMPType::None;
    std::string adjustAppToken;
    std::string afDevKey;
    std::string afAppID;
    std::string singularAPIKey;
    std::string singularAPISecret;
    MendiationType mendiationType = MendiationType::None;
    bool useAdsIngame = true;
    bool useAdmobAppOpen = true;
    bool mixAdmodAndMendiation = true;
    std::string admobAppID = "placeholder-admob-app";
    // A list, unlike the single applovin ids below, so one ad format can carry several ids in a
    // fixed order.
    std::vector<std::string> admobAppOpenID = {"placeholder-appopen-0", "placeholder-appopen-1",
                                               "placeholder-appopen-2", "placeholder-appopen-3"};
    std::vector<std::string> admobBannerID = {"placeholder-banner-0"};
    std::vector<std::string> admobInterstitialID = {"placeholder-inter-0", "placeholder-inter-1",
                                                    "placeholder-inter-2", "placeholder-inter-2"};
    std::vector<std::string> admobRewardVideoID = {"placeholder-reward-0", "placeholder-reward-1",
                                                   "placeholder-reward-2", "placeholder-reward-2"};
    std::string irsAppKey = "0a1b2c3d4";
    std::string applovingSDKKey;
    std::string applovinBannerID = "0000000000000000";
    std::string applovinInterstitialID = "0000000000000000";
    std::string applovinRewardVideoID = "0000000000000000";

    // The asset loaded from the content folder (cached; a missing or malformed file is logged with
    // its field and the defaults above stand in).
    static std::shared_ptr<const TollvarSettings> Load();
    std::string GetBuildVersion() const { return buildVersion; }

    // The quoted names are the keys looked up in the file, so their spelling, including
    // "mendiationType" and "applovingSDKKey", must match the content exactly. A new setting needs
    // an entry here as well as a member; without one it keeps its default whatever the file says.
    static constexpr auto JsonFields() {
        using S = TollvarSettings;
        using engine::Field;
        // Each member pointer also carries the field's type, so text, switches, enums and lists
        // can share one table.
        return std::make_tuple(
            Field("buildVersion", &S::buildVersion), Field("useMMVibrate", &S::useMMVibrate),
            Field("useSpine", &S::useSpine), Field("useGGReview", &S::useGGReview),
            Field("useFirebase", &S::useFirebase), Field("mmpType", &S::mmpType),
            Field("adjustAppToken", &S::adjustAppToken), Field("afDevKey", &S::afDevKey),
            Field("afAppID", &S::afAppID), Field("singularAPIKey", &S::singularAPIKey),
            Field("singularAPISecret", &S::singularAPISecret), Field("mendiationType", &S::mendiationType),
            Field("useAdsIngame", &S::useAdsIngame), Field("useAdmobAppOpen", &S::useAdmobAppOpen),
            Field("mixAdmodAndMendiation", &S::mixAdmodAndMendiation), Field("admobAppID", &S::admobAppID),
            Field("admobAppOpenID", &S::admobAppOpenID), Field("admobBannerID", &S::admobBannerID),
            Field("admobInterstitialID", &S::admobInterstitialID),
            Field("admobRewardVideoID", &S::admobRewardVideoID), Field("irsAppKey", &S::irsAppKey),
            Field("applovingSDKKey", &S::applovingSDKKey), Field("applovinBannerID", &S::applovinBannerID),
            Field("applovinInterstitialID", &S::applovinInterstitialID),
            Field("applovinRewardVideoID", &S::applovinRewardVideoID));
    }
};

}  // namespace Tollvar
