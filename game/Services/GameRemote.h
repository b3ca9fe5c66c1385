/*
 * Gathers game-wide settings in one plain value type and names each of them for the JSON codec. A
 * default-constructed record has every switch off, every number at 0 and an empty list, so real
 * values have to come from a parsed text. The type checks no ranges; code that uses a value has to
 * handle zero or negative numbers itself.
 */
#pragma once
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "GameRemote": rewards, prices and switches of the whole game.
struct GameRemote {
    static constexpr const char* kKey = "GameRemote";

    bool NoInternetBlock = false;
    int CoinGetInReward = 0;
    int DiamondGetInReward = 0;
    // The only list here, and it may be empty, so check its size before indexing.
    std::vector<int> CoinWinMode;
    int DiamondWinMode = 0;
    float SizeCameraGameplay = 0.f;
    bool useAdsIngame = false;
    int DiamondGetInGift = 0;
    bool useAppopenFloor = false;
    bool ShowMoregameVictory = false;
    int BonusDiamondRewardAds = 0;
    int MoreTimeLoseNormal = 0;
    int CoinIngameValue = 0;
    int DiamondIngameValue = 0;
    bool ShowInterOnTarget = false;

    // SizeCameraGameplay is compared exactly, so two records that differ only by float rounding
    // are unequal.
    bool operator==(const GameRemote&) const = default;

    static constexpr auto JsonFields() {
        using R = GameRemote;
        using engine::Field;
        // Each entry ties a JSON name to a member. A member missing here would still count in the
        // comparison but be unknown to the codec.
        return std::make_tuple(Field("NoInternetBlock", &R::NoInternetBlock),
                               Field("CoinGetInReward", &R::CoinGetInReward),
                               Field("DiamondGetInReward", &R::DiamondGetInReward),
                               Field("CoinWinMode", &R::CoinWinMode), Field("DiamondWinMode", &R::DiamondWinMode),
                               Field("SizeCameraGameplay", &R::SizeCameraGameplay),
                               Field("useAdsIngame", &R::useAdsIngame),
                               Field("DiamondGetInGift", &R::DiamondGetInGift),
                               Field("useAppopenFloor", &R::useAppopenFloor),
                               Field("ShowMoregameVictory", &R::ShowMoregameVictory),
                               Field("BonusDiamondRewardAds", &R::BonusDiamondRewardAds),
                               Field("MoreTimeLoseNormal", &R::MoreTimeLoseNormal),
                               Field("CoinIngameValue", &R::CoinIngameValue),
                               Field("DiamondIngameValue", &R::DiamondIngameValue),
                               Field("ShowInterOnTarget", &R::ShowInterOnTarget));
    }
};

}  // namespace Tollvar::FirebaseService
