#pragma once
#include <string>
#include <vector>

#include "engine/json/ContentNode.h"
#include "engine/json/ContentReader.h"

namespace GameTool {

// The "Serializers" list of a keyed content table (screens, pool): its rows, or none (logged with
// the file and the field) when the file is missing, not JSON or has no such list. The rows read
// from this object, so it stays put while they are used.
class SerializerRows {
public:
    explicit SerializerRows(const std::string& contentPath);
    SerializerRows(const SerializerRows&) = delete;
    SerializerRows& operator=(const SerializerRows&) = delete;

    const std::vector<engine::ContentNode>& Rows() const { return rows_; }

private:
    engine::ContentReader reader_;
    std::vector<engine::ContentNode> rows_;
};

}  // namespace GameTool
