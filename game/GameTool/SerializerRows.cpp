/*
 * Loads a content file and returns a copy of its row list, without looking into the rows.
 */
#include "GameTool/SerializerRows.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace GameTool {

nlohmann::json SerializerRows::Load(const std::string& contentPath) {
    auto text = engine::Resources::LoadText(contentPath);
    if (!text) return nlohmann::json::array();
    auto json = nlohmann::json::parse(*text, nullptr, false);
    // Parsing was told not to throw, so bad JSON arrives as a discarded value. The order matters:
    // the member is read only once it is known to exist.
    if (json.is_discarded() || !json.contains("Serializers") || !json["Serializers"].is_array()) {
        engine::Log::Error(contentPath + ": field Serializers is missing or not a list");
        return nlohmann::json::array();
    }
    return json["Serializers"];
}

}  // namespace GameTool
