/*
 * Adds name references to the plain field reads of a row. Each row, nested ones included, points
 * back to its table reader, through which names are recorded for the later check.
 */
#include "GameTool/Content/TableRow.h"

#include "GameTool/Content/TableReader.h"

namespace GameTool {

TableRow::TableRow(const TableReader& reader, engine::ContentNode node)
    : engine::ContentNode(std::move(node)), table_(&reader) {}

std::vector<TableRow> TableRow::Rows(std::string_view field) const {
    std::vector<TableRow> rows;
    // The qualified call picks the base version; a bare Rows would call this method again without
    // end.
    for (engine::ContentNode& node : ContentNode::Rows(field)) rows.emplace_back(*table_, std::move(node));
    return rows;
}

std::string TableRow::Reference(std::string_view kind, std::string_view field, bool optional) const {
    if (!Valid()) return "";
    std::string name = Text(field);
    if (name.empty()) {
        // Only a present but empty text is reported here, since Text has already logged a missing
        // or mistyped field.
        if (!optional && Member(field).IsString()) Problem(field, "needs a " + std::string(kind) + " name");
        return name;
    }
    table_->Require(kind, name, FieldPath(field));
    return name;
}

std::vector<std::string> TableRow::References(std::string_view kind, std::string_view field) const {
    std::vector<std::string> names;
    const Json* list = Field(field, true, &Json::is_array, "a list of " + std::string(kind) + " names");
    if (!list) return names;
    for (const engine::ContentNode& item : Child(list, FieldPath(field)).Elements()) {
        // The type test comes first because get_ref throws on a value that is not a string.
        if (!item.IsString() || item.Value()->get_ref<const std::string&>().empty() ||
            engine::ContentReader::IsOverflowMarker(*item.Value())) {
            item.Problem("needs a " + std::string(kind) + " name");
            // An empty name holds the place, so names stay aligned with the list: ["a", 5, "b"]
            // gives "a", "", "b" and requires only "a" and "b".
            names.emplace_back();
            continue;
        }
        names.push_back(item.Value()->get<std::string>());
        table_->Require(kind, names.back(), item.Path());
    }
    return names;
}

}  // namespace GameTool
