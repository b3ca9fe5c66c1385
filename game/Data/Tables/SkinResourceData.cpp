/*
 * Reads the player and bot skin lists from one table and answers lookups in them. Both lists pass
 * through the same reader function, so they get the same checks and differ in member name,
 * expected count and the kind their ids are provided under. A search by id can come back null,
 * while access by row hands out a reference.
 */
#include "Data/Tables/SkinResourceData.h"

#include "GameTool/Content/TableRules.h"

namespace GameTool {
namespace {
std::vector<SkinResourceInfo> ReadSkins(const TableReader& reader, std::string_view member, int count,
                                        std::string_view idKind) {
    std::vector<SkinResourceInfo> rows;
    for (const TableRow& row : reader.Rows(member)) {
        SkinResourceInfo info;
        // The row's position is the default id: with two rows already stored it is 2, which agrees
        // with the position check below.
        info.id = row.Int("id", static_cast<int>(rows.size()));
        info.icon = row.Reference("sprite", "icon");
        info.name = row.NonEmptyText("name", "a name");
        // The two lists use overlapping numbers, so each provides its ids under its own kind.
        reader.Provide(idKind, std::to_string(info.id));
        rows.push_back(std::move(info));
    }
    TableRules::ExpectKeyAtPosition(reader, member, "id", rows, &SkinResourceInfo::id);
    TableRules::ExpectAtLeast(reader, member, rows, static_cast<size_t>(count), "the game's skin ids");
    return rows;
}
}  // namespace

SkinResourceData SkinResourceData::Load(ContentReport* report) {
    SkinResourceData data;
    TableReader reader(kFile, report);
    if (!reader.Open()) return data;
    data.listSkinResource = ReadSkins(reader, "listSkinResource", kPlayerSkinCount, "skin id");
    data.listSkinBot = ReadSkins(reader, "listSkinBot", kBotSkinCount, "bot skin id");
    return data;
}

const SkinResourceInfo* SkinResourceData::GetSkinResourceInfo(int id) const {
    return TableRules::FirstWithOrLog(listSkinResource, id, &SkinResourceInfo::id, "player skin", kFile);
}

const SkinResourceInfo& SkinResourceData::SkinAt(int id) const {
    return TableRules::AtOrFallback(listSkinResource, id, "Skin id", std::string(kFile) + " listSkinResource");
}

const SkinResourceInfo& SkinResourceData::BotSkinAt(int id) const {
    return TableRules::AtOrFallback(listSkinBot, id, "Bot skin id", std::string(kFile) + " listSkinBot");
}

}  // namespace GameTool
