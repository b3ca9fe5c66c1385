/*
 * Turns the screen table's JSON rows into key, layer and template entries in file order. A row
 * must pass all three field checks to be added, and a repeated key is kept here and left to
 * CanvasPrefManager::UpdateKey.
 */
#include "GameTool/Screens/CanvasPrefTable.h"

#include "GameTool/Content/SerializerRows.h"

namespace GameTool {

CanvasPrefTable CanvasPrefTable::Load(const std::string& contentPath) {
    CanvasPrefTable table;
    SerializerRows rows(contentPath);
    for (const engine::ContentNode& row : rows.Rows()) {
        if (!row.Valid()) continue;
        std::string key = row.NonEmptyText("key", "a screen name");
        auto layer = row.TryEnum<eUIType>("uiType");
        std::string baseUI = row.NonEmptyText("baseUI", "a template name");
        if (key.empty() || !layer || baseUI.empty()) continue;  // reported; the row is left out
        table.Serializers.push_back({key, {*layer, baseUI}});
    }
    return table;
}

}  // namespace GameTool
