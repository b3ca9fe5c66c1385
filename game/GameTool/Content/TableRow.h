#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/ContentNode.h"

namespace GameTool {

class TableReader;

// One row object of a content file: the typed reads of engine::ContentNode (a missing field or
// one of the wrong type is logged with its path, "listSkinResource[3].icon", and answers the
// fallback), plus the names a row gives of other content for the cross-reference check. A row
// that is not an object was reported once when it was listed, and every field of it then answers
// its fallback without further lines.
class TableRow : public engine::ContentNode {
public:
    TableRow(const TableReader& reader, engine::ContentNode node);

    // Nested rows of an array field.
    std::vector<TableRow> Rows(std::string_view field) const;

    // A name of another content kind ("sprite", "skeleton", "audio clip"): required to be a
    // non-empty text unless optional, and recorded for the cross-reference check.
    std::string Reference(std::string_view kind, std::string_view field, bool optional = false) const;
    std::vector<std::string> References(std::string_view kind, std::string_view field) const;

private:
    const TableReader* table_;
};

}  // namespace GameTool
