#pragma once
#include "Data/Tables/SkillsPlayer.h"
#include "GameTool/Content/ContentReport.h"
#include "engine/core/EnumNames.h"

namespace GameTool {

#define NC_ELEMENT_LIST(ENTRY) ENTRY(CONTROL, 0) ENTRY(AUTO, 1)
NC_ENUM_CLASS(ELEMENT, NC_ELEMENT_LIST);

// The crew's stats record, authored in tables/stats_character.json and held by the profile
// (GameData::statsCharacter). A missing or broken record, or a field of it, is logged and keeps
// the defaults below.
struct StatsCharacter {
    static constexpr const char* kFile = "tables/stats_character.json";

    int idCharacter = 0;
    ELEMENT element = ELEMENT::CONTROL;
    float speedMove = 8;
    int totalBoxPlayer = 1;
    int totalBoxBot = 1;
    SkillsPlayer skillplayer;

    static StatsCharacter Load(ContentReport* report = nullptr);
};

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::ELEMENT, NC_ELEMENT_LIST);
