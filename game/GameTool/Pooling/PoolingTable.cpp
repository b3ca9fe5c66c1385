/*
 * Turns the pool content file into rows and then into a map from pool key to template names. Load
 * keeps rows in file order and checks only that each has a key text; ByKey later decides whether
 * that text names an enum entry.
 */
#include "GameTool/Pooling/PoolingTable.h"

#include "GameTool/Content/SerializerRows.h"
#include "engine/core/Log.h"

namespace GameTool {

PoolingTable PoolingTable::Load(const std::string& contentPath) {
    PoolingTable table;
    SerializerRows rows(contentPath);
    for (const engine::ContentNode& row : rows.Rows()) {
        if (!row.Valid()) continue;
        Row r;
        r.key = row.NonEmptyText("key", "a pool key");
        if (r.key.empty()) continue;  // reported; the row is left out
        // Without this member the row is still kept, with an empty variant list.
        if (row.Has("listPooling")) r.listPooling = row.Texts("listPooling");
        table.Serializers.push_back(std::move(r));
    }
    return table;
}

std::map<ePrefabPool, std::vector<std::string>> PoolingTable::ByKey() const {
    std::map<ePrefabPool, std::vector<std::string>> out;
    for (auto& row : Serializers) {
        auto key = engine::EnumParse<ePrefabPool>(row.key);
        if (!key) {
            engine::Log::Error("Pool table: key " + row.key + " names no pool key; row skipped");
            continue;
        }
        // The first row wins: rows for Blood with {"a"} and then {"b"} leave Blood with {"a"}.
        if (out.count(*key)) {
            engine::Log::Error("Pool table: key " + row.key + " is repeated; row skipped");
            continue;
        }
        out[*key] = row.listPooling;
    }
    return out;
}

}  // namespace GameTool
