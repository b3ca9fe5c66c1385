/*
 * Loads the reward kinds and answers lookups by kind or by row position. Rows are stored as read,
 * even after a problem, so positions stay those of the file. The checks after the loop exist
 * because ItemAt trusts position alone, while GetItemResourceInfo compares the stored type.
 */
#include "Data/Tables/ItemResourceData.h"

#include "GameTool/Content/TableRules.h"

namespace GameTool {

ItemResourceData ItemResourceData::Load(ContentReport* report) {
    ItemResourceData data;
    TableReader reader(kFile, report);
    if (!reader.Open()) return data;
    for (const TableRow& row : reader.Rows("listItemResource")) {
        ItemResourceInfo info;
        // The fallback kind is the one whose value equals the row's position, so row 3 falls back
        // to kind 3.
        info.type = row.Enum("type", static_cast<ItemResourceType>(data.listItemResource.size()));
        // The None row may leave its name and icon blank; other kinds must have both.
        bool kind = info.type != ItemResourceType::None;
        info.nameItem = kind ? row.NonEmptyText("nameItem", "a name") : row.Text("nameItem");
        info.icon = row.Reference("sprite", "icon", !kind);
        info.detail = row.Text("detail");
        // Registers the kind by its number as text, so kind 4 is provided as "4" and not by its
        // name.
        reader.Provide("item type", std::to_string(static_cast<int>(info.type)));
        data.listItemResource.push_back(std::move(info));
    }
    auto& rows = data.listItemResource;
    TableRules::ExpectKeyAtPosition(reader, "listItemResource", "type", rows, &ItemResourceInfo::type);
    TableRules::ExpectAtLeast(reader, "listItemResource", rows, engine::EnumCount<ItemResourceType>(),
                              "one row per reward kind");
    return data;
}

const ItemResourceInfo* ItemResourceData::GetItemResourceInfo(ItemResourceType type) const {
    return TableRules::FirstWithOrLog(listItemResource, type, &ItemResourceInfo::type, "reward kind", kFile);
}

const ItemResourceInfo& ItemResourceData::ItemAt(int index) const {
    return TableRules::AtOrFallback(listItemResource, index, "Reward kind", std::string(kFile) + " listItemResource");
}

}  // namespace GameTool
