#pragma once
#include <string>
#include <vector>

#include "Data/Profile/LevelPlayInfoData.h"
#include "Data/Profile/PersonalCardOpenedRewardCountData.h"
#include "Data/Profile/PersonalItemData.h"
#include "Data/Profile/RecordList.h"
#include "Data/Tables/SkillData.h"
#include "Data/Types/SkillNameType.h"
#include "Data/Profile/SkinAdsProgress.h"
#include "GameTool/eData.h"

namespace GameTool {

// The saved player profile: one field per eData key, named like the key, in key order, all made
// from the one key list (NC_PROFILE_KEYS). A fresh record holds every key's default.
struct GameDataSave {
#define NC_SAVE_FIELD(name, type, value, ...) type name = value;
    NC_PROFILE_KEYS(NC_SAVE_FIELD)
#undef NC_SAVE_FIELD

    // Calls fn(key, field) for every key in key order.
    template <class Record, class F>
    static void ForEachKey(Record& data, F&& fn) {
#define NC_SAVE_VISIT(name, ...) fn(eData::name, data.name);
        NC_PROFILE_KEYS(NC_SAVE_VISIT)
#undef NC_SAVE_VISIT
    }
};

}  // namespace GameTool
