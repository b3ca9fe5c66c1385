/*
 * Holds the settings of the personal reward cards and maps them to JSON by name; RemoteRanges has
 * bounds for each of them under the same key.
 */
#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "PersonalConfig": the personal reward cards.
struct PersonalConfig {
    static constexpr const char* kKey = "PersonalConfig";

    // In hours, clamped by RemoteRanges to 0..8760.
    int TimeResetPersonal = 0;
    // This and the three counts after it are clamped to 0..1000.
    int CommonItemAdsCount = 0;
    int EpicItemAdsCount = 0;
    int RareItemAdsCount = 0;
    int WeaponItemAdsCount = 0;
    int LevelShowTutorialPersonal = 0;

    bool operator==(const PersonalConfig&) const = default;

    // These names must match the rows in RemoteRanges, where a member is looked up by text; a
    // renamed one would no longer be checked.
    static constexpr auto JsonFields() {
        using R = PersonalConfig;
        using engine::Field;
        return std::make_tuple(Field("TimeResetPersonal", &R::TimeResetPersonal),
                               Field("CommonItemAdsCount", &R::CommonItemAdsCount),
                               Field("EpicItemAdsCount", &R::EpicItemAdsCount),
                               Field("RareItemAdsCount", &R::RareItemAdsCount),
                               Field("WeaponItemAdsCount", &R::WeaponItemAdsCount),
                               Field("LevelShowTutorialPersonal", &R::LevelShowTutorialPersonal));
    }
};

}  // namespace Tollvar::FirebaseService
