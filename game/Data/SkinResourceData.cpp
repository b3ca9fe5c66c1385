/*
 * Loads two separate skin lists, player and bot, from one table file through a shared row reader.
 * Each list is read in full, then checked for key order and minimum length. Lookups go either by
 * the stored id or by position, and the two agree only while row n carries id n.
 */
#include "Data/SkinResourceData.h"

#include "GameTool/TableRules.h"

namespace GameTool {
namespace {
std::vector<SkinResourceInfo> ReadSkins(const TableReader& reader, std::string_view member, int count,
                                        std::string_view idKind) {
    std::vector<SkinResourceInfo> rows;
    for (const TableRow& row : reader.Rows(member)) {
        SkinResourceInfo info;
        // The fallback id is the row's own position, taken before the push: the third row falls
        // back to 2.
        info.id = row.Int("id", static_cast<int>(rows.size()));
        info.icon = row.Reference("sprite", "icon");
        info.name = row.NonEmptyText("name", "a name");
        // The two lists pass different kinds, so a bot skin's id never stands in for a player
        // skin's.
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

// Compares stored ids, so a row out of place is still found; an unknown id is logged and gives
// null.
const SkinResourceInfo* SkinResourceData::GetSkinResourceInfo(int id) const {
    const SkinResourceInfo* info = TableRules::FirstWith(listSkinResource, id, &SkinResourceInfo::id);
    if (!info) engine::Log::Error("No player skin " + std::to_string(id) + " in " + kFile);
    return info;
}

const SkinResourceInfo& SkinResourceData::SkinAt(int id) const {
    return TableRules::AtOrFallback(listSkinResource, id, "Skin id", "tables/skins.json listSkinResource");
}

const SkinResourceInfo& SkinResourceData::BotSkinAt(int id) const {
    return TableRules::AtOrFallback(listSkinBot, id, "Bot skin id", "tables/skins.json listSkinBot");
}

}  // namespace GameTool
