#pragma once
#include <string>
#include <vector>

#include "Data/LevelPlayInfoData.h"
#include "Data/PersonalCardOpenedRewardCountData.h"
#include "Data/PersonalItemData.h"
#include "Data/RecordList.h"
#include "Data/SkillData.h"
#include "Data/SkillNameType.h"
#include "Data/SkinAdsProgress.h"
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
