#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "GameTool/Content/ContentReport.h"
#include "GameTool/Content/TableRow.h"
#include "engine/json/ContentReader.h"

namespace GameTool {

// Reads one content file of rows. Every problem is logged as an error naming the file and the
// field, and added to the report when there is one; a missing or malformed file reads as empty.
class TableReader : public engine::ContentReader {
public:
    TableReader(std::string file, ContentReport* report);

    // The elements of the array member of the file; empty (logged) when missing or not an array.
    std::vector<TableRow> Rows(std::string_view member) const;
    // The texts of an array member; elements that are not texts are logged and left out.
    std::vector<std::string> Texts(std::string_view member) const;

    void Require(std::string_view kind, std::string_view name, std::string_view field) const;
    void Provide(std::string_view kind, std::string_view name) const;

private:
    ContentReport* report_;
};

}  // namespace GameTool
