/*
 * Builds the screen table from a content file, keeping the good rows in file order. Each row is
 * checked for key, then uiType, then baseUI, and the first failure logs the row and skips it, so a
 * row with two faults reports one.
 */
#include "GameTool/CanvasPrefTable.h"

#include <nlohmann/json.hpp>

#include "GameTool/SerializerRows.h"
#include "engine/core/Log.h"

namespace GameTool {

CanvasPrefTable CanvasPrefTable::Load(const std::string& contentPath) {
    CanvasPrefTable table;
    for (auto& row : SerializerRows::Load(contentPath)) {
        // The type is tested before get, which throws on a non-string; an empty key counts as
        // missing.
        std::string key = row.is_object() && row.contains("key") && row["key"].is_string() ? row["key"].get<std::string>() : "";
        auto bad = [&](const std::string& field) {
            engine::Log::Error(contentPath + ": row " + (key.empty() ? "(no key)" : key) + ": field " + field +
                               " is missing or wrong; skipped");
        };
        if (key.empty()) {
            bad("key");
            continue;
        }
        std::optional<eUIType> layer;
        // The layer stays empty when the field is absent or not text.
        if (row.contains("uiType") && row["uiType"].is_string()) layer = engine::EnumParse<eUIType>(row["uiType"].get<std::string>());
        if (!layer) {
            bad("uiType");
            continue;
        }
        if (!row.contains("baseUI") || !row["baseUI"].is_string() || row["baseUI"].get<std::string>().empty()) {
            bad("baseUI");
            continue;
        }
        table.Serializers.push_back({key, {*layer, row["baseUI"].get<std::string>()}});
    }
    return table;
}

}  // namespace GameTool
