/*
 * Holds the daily reward numbers as plain integers and lists them for the JSON codec. The type has
 * no logic of its own: readers pick the field for the day, and the defaulted comparison covers
 * every field.
 */
#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "DailyRewardConfig": the seven-day login ladder.
struct DailyRewardConfig {
    static constexpr const char* kKey = "DailyRewardConfig";

    int FirstDailyRewardLevel = 0;
    // Skins exist for days 3, 5 and 7 only, while gifts have a field for each day from 1 to 7.
    int DailySkinDay3 = 0;
    int DailySkinDay5 = 0;
    int DailySkinDay7 = 0;
    int DailyGiftDay1 = 0;
    int DailyGiftDay2 = 0;
    int DailyGiftDay3 = 0;
    int DailyGiftDay4 = 0;
    int DailyGiftDay5 = 0;
    int DailyGiftDay6 = 0;
    int DailyGiftDay7 = 0;
    int DiamonDay7 = 0;
    // Day 7 has this second pair of values beside DailyGiftDay7 and DiamonDay7; the choice between
    // the pairs is left to the reader of the record.
    int DailyGiftDay7HadSkin = 0;
    int DiamonDay7HadSkin = 0;

    bool operator==(const DailyRewardConfig&) const = default;

    static constexpr auto JsonFields() {
        using R = DailyRewardConfig;
        using engine::Field;
        return std::make_tuple(Field("FirstDailyRewardLevel", &R::FirstDailyRewardLevel),
                               Field("DailySkinDay3", &R::DailySkinDay3), Field("DailySkinDay5", &R::DailySkinDay5),
                               Field("DailySkinDay7", &R::DailySkinDay7), Field("DailyGiftDay1", &R::DailyGiftDay1),
                               Field("DailyGiftDay2", &R::DailyGiftDay2), Field("DailyGiftDay3", &R::DailyGiftDay3),
                               Field("DailyGiftDay4", &R::DailyGiftDay4), Field("DailyGiftDay5", &R::DailyGiftDay5),
                               Field("DailyGiftDay6", &R::DailyGiftDay6), Field("DailyGiftDay7", &R::DailyGiftDay7),
                               Field("DiamonDay7", &R::DiamonDay7),
                               Field("DailyGiftDay7HadSkin", &R::DailyGiftDay7HadSkin),
                               Field("DiamonDay7HadSkin", &R::DiamonDay7HadSkin));
    }
};

}  // namespace Tollvar::FirebaseService
