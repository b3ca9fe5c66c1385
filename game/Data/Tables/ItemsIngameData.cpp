/*
 * Loads the picture sets of the key night and hands them out by position. A set with a problem is
 * reported but stays in the list, so the sets after it keep their index.
 */
#include "Data/Tables/ItemsIngameData.h"

#include "GameTool/Content/TableRules.h"

namespace GameTool {

ItemsIngameData ItemsIngameData::Load(ContentReport* report) {
    ItemsIngameData data;
    TableReader reader(kFile, report);
    if (!reader.Open()) return data;
    for (const TableRow& row : reader.Rows("listItemIngame")) {
        ItemsIngame set;
        set.items = row.References("sprite", "items");
        set.itemsWhite = row.References("sprite", "itemsWhite");
        set.iconWin = row.Reference("sprite", "iconWin");
        // The count is judged only on a valid row. Five pictures are reported as "has 5 pictures;
        // the key night needs 6", and the set is still added with its five.
        if (row.Valid() && set.items.size() != kPiecesPerSet)
            row.Problem("items", "has " + std::to_string(set.items.size()) + " pictures; the key night needs " +
                                     std::to_string(kPiecesPerSet));
        data.listItemIngame.push_back(std::move(set));
    }
    TableRules::ExpectAtLeast(reader, "listItemIngame", data.listItemIngame, 1, "the key night");
    return data;
}

const ItemsIngame& ItemsIngameData::SetAt(int index) const {
    return TableRules::AtOrFallback(listItemIngame, index, "Picture set", std::string(kFile) + " listItemIngame");
}

}  // namespace GameTool
