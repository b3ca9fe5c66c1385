#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "GameTool/ContentReport.h"
#include "GameTool/TableRow.h"

namespace GameTool {

// Reads one content file of rows. Every problem is logged as an error naming the file and the
// field, and added to the report when there is one; a missing or malformed file reads as empty.
class TableReader {
public:
    TableReader(std::string file, ContentReport* report);

    // Reads and parses the file; false (logged) when it is missing, not JSON or not an object.
    bool Open();
    const std::string& File() const { return file_; }

    // The elements of the array member of the file; empty (logged) when missing or not an array.
    std::vector<TableRow> Rows(std::string_view member) const;
    // The texts of an array member; empty (logged) when missing or not an array of texts.
    std::vector<std::string> Texts(std::string_view member) const;

    void Problem(std::string_view field, std::string_view message) const;
    void Require(std::string_view kind, std::string_view name, std::string_view field) const;
    void Provide(std::string_view kind, std::string_view name) const;

private:
    // The array member, or null (logged) when it is missing or not an array.
    const nlohmann::json* List(std::string_view member, std::string_view expected) const;

    std::string file_;
    ContentReport* report_;
    nlohmann::json root_;
};

}  // namespace GameTool
