/*
 * Reads pool rows straight from JSON values and builds the map from pool key to template names.
 * Load filters by shape only, and ByKey then drops keys that the enum does not know or that came
 * earlier.
 */
#include "GameTool/PoolingTable.h"

#include <nlohmann/json.hpp>

#include "GameTool/SerializerRows.h"
#include "engine/core/Log.h"

namespace GameTool {

PoolingTable PoolingTable::Load(const std::string& contentPath) {
    PoolingTable table;
    for (auto& row : SerializerRows::Load(contentPath)) {
        Row r;
        // The order of the tests matters: looking up "key" by name is valid only once the row is
        // known to be an object.
        if (!row.is_object() || !row.contains("key") || !row["key"].is_string()) {
            engine::Log::Error(contentPath + ": a row has no key; skipped");
            continue;
        }
        r.key = row["key"].get<std::string>();
        // Entries that are not text are dropped and later ones move up: ["a", 5, "b"] gives {"a",
        // "b"}, so "b" has index 1.
        if (row.contains("listPooling") && row["listPooling"].is_array())
            for (auto& t : row["listPooling"])
                if (t.is_string()) r.listPooling.push_back(t.get<std::string>());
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
        if (out.count(*key)) {
            engine::Log::Error("Pool table: key " + row.key + " is repeated; row skipped");
            continue;
        }
        out[*key] = row.listPooling;
    }
    return out;
}

}  // namespace GameTool
