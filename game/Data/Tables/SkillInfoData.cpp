/*
 * Loads the boosters, each with its levels and modifiers, and finds them by row id or by booster.
 * Rows are first all collected, then checked for repeated keys, and only then are those without a
 * booster removed. Since removal shifts rows, position means nothing here and both lookups compare
 * stored keys.
 */
#include "Data/Tables/SkillInfoData.h"

#include "GameTool/Content/TableRules.h"

namespace GameTool {
namespace {
SkillInfo ReadSkill(const TableRow& row) {
    SkillInfo info;
    info.skillNameString = row.NonEmptyText("skillNameString", "a name");
    // Unlike the pet and skin tables, no position is offered as a fallback id.
    info.id = row.Int("id");
    std::optional<SkillNameType> skill = row.TryEnum<SkillNameType>("skillName");
    info.skillName = skill.value_or(SkillNameType::None);
    info.icon = row.Reference("sprite", "icon");
    info.iconOff = row.Reference("sprite", "iconOff");
    info.detail = row.Text("detail");
    info.skillInfoText = row.Text("skillInfoText");
    info.levelMax = row.Int("levelMax", 1);
    for (const TableRow& stat : row.Rows("stats")) info.stats.push_back({stat.Float("statsModifier")});
    if (!row.Valid()) return info;
    // True only when the row names None itself; an unreadable booster leaves the optional empty
    // and is not reported a second time here.
    if (skill == SkillNameType::None) row.Problem("skillName", "None is not a booster; row skipped");
    // A levelMax of 0 or -3 is reported and becomes 1, so a valid row leaves here with at least
    // one level.
    if (info.levelMax < 1) {
        row.Problem("levelMax", "must be 1 or more; using 1");
        info.levelMax = 1;
    }
    return info;
}
}  // namespace

SkillInfoData SkillInfoData::Load(ContentReport* report) {
    SkillInfoData data;
    TableReader reader(kFile, report);
    if (!reader.Open()) return data;
    for (const TableRow& row : reader.Rows("listSkillInfo")) data.listSkillInfo.push_back(ReadSkill(row));
    auto& rows = data.listSkillInfo;
    // Ids and boosters must each be unique, since each is the key of one GetSkillInfo overload.
    TableRules::ExpectUniqueKeys(reader, "listSkillInfo", "id", rows, &SkillInfo::id);
    TableRules::ExpectUniqueKeys(reader, "listSkillInfo", "skillName", rows, &SkillInfo::skillName);
    // Rows whose booster was None or unreadable go here, before the check that every other booster
    // has a row.
    std::erase_if(rows, [](const SkillInfo& r) { return r.skillName == SkillNameType::None; });
    TableRules::ExpectEveryKey<SkillNameType>(reader, "listSkillInfo", rows, &SkillInfo::skillName,
                                              {SkillNameType::None});
    return data;
}

const SkillInfo* SkillInfoData::GetSkillInfo(int id) const {
    return TableRules::FirstWith(listSkillInfo, id, &SkillInfo::id);
}

const SkillInfo* SkillInfoData::GetSkillInfo(SkillNameType name) const {
    return TableRules::FirstWith(listSkillInfo, name, &SkillInfo::skillName);
}

}  // namespace GameTool
