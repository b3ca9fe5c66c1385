#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace GameTool {

// The "Serializers" list of a keyed content table (screens, pool): the rows as JSON, or an
// empty list (logged with the file) when the file is missing, not JSON or has no such list.
class SerializerRows {
public:
    static nlohmann::json Load(const std::string& contentPath);
};

}  // namespace GameTool
