#pragma once
#include <map>
#include <string>
#include <vector>

#include "GameTool/Pooling/ePrefabPool.h"

namespace GameTool {

// The pool table (content/pool.json): for each key, its template variants by template name.
class PoolingTable {
public:
    struct Row {
        std::string key;
        std::vector<std::string> listPooling;
    };

    std::vector<Row> Serializers;

    // Loads the table; rows with an unknown or repeated key are logged with the key and skipped.
    static PoolingTable Load(const std::string& contentPath = "pool.json");
    // Keyed view of the valid rows.
    std::map<ePrefabPool, std::vector<std::string>> ByKey() const;
};

}  // namespace GameTool
