/*
 * Reads typed fields from one JSON row and reports bad ones under their full path in the file. The
 * typed getters go through Field for the presence and type check, then add their own range or
 * emptiness check and return a fallback on failure. Reference and References also pass the names
 * they read to the reader as required. A row with a null value reads as fallbacks without further
 * messages.
 */
#include "GameTool/TableRow.h"

#include <cmath>
#include <limits>

#include "GameTool/TableReader.h"

namespace GameTool {

using nlohmann::json;

// The reader and the JSON value are kept as pointers, not copies, so both must outlive the row; a
// null value marks an element that was not an object.
TableRow::TableRow(const TableReader& reader, const json* value, std::string path)
    : reader_(&reader), value_(value), path_(std::move(path)) {}

std::string TableRow::FieldPath(std::string_view field) const { return path_ + "." + std::string(field); }

// An empty field name reports the row itself; otherwise the path is joined, so field "cost" of
// "items[2]" is reported as "items[2].cost".
void TableRow::Problem(std::string_view field, std::string_view message) const {
    reader_->Problem(field.empty() ? path_ : FieldPath(field), message);
}

// The type check is passed in as a pointer to one of the JSON library's is_... methods. A null row
// returns before any report, because whoever built the row has already reported it.
const json* TableRow::Field(std::string_view field, bool (json::*is)() const noexcept,
                            std::string_view expected) const {
    if (!value_) return nullptr;
    auto it = value_->find(field);
    if (it == value_->end()) {
        Problem(field, "missing");
        return nullptr;
    }
    if (!((*it).*is)()) {
        Problem(field, "expected " + std::string(expected));
        return nullptr;
    }
    return &*it;
}

int TableRow::Int(std::string_view field, int fallback) const {
    // Only whole-number literals pass: 2.0 is stored as a floating value and is refused.
    // 3000000000 passes this check but exceeds the int maximum of 2147483647, so it gives the
    // fallback.
    const json* v = Field(field, &json::is_number_integer, "a whole number");
    if (!v) return fallback;
    // Unsigned and signed JSON integers alike; anything beyond int is out of range.
    if (v->is_number_unsigned() ? v->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())
                                : (v->get<long long>() < std::numeric_limits<int>::min() ||
                                   v->get<long long>() > std::numeric_limits<int>::max())) {
        Problem(field, "number out of range");
        return fallback;
    }
    return static_cast<int>(v->get<long long>());
}

float TableRow::Float(std::string_view field, float fallback) const {
    const json* v = Field(field, &json::is_number, "a number");
    if (!v) return fallback;
    double d = v->get<double>();
    // The range is checked while the value is still a double, since converting one beyond float's
    // range is undefined; 1e39 therefore gives the fallback.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Problem(field, "number out of range");
        return fallback;
    }
    return static_cast<float>(d);
}

bool TableRow::Bool(std::string_view field, bool fallback) const {
    const json* v = Field(field, &json::is_boolean, "true or false");
    return v ? v->get<bool>() : fallback;
}

// The fallback covers a missing field or a wrong type; an empty text is a valid value and is
// returned as it is.
std::string TableRow::Text(std::string_view field, std::string fallback) const {
    const json* v = Field(field, &json::is_string, "a text");
    return v ? v->get<std::string>() : fallback;
}

// Missing, mistyped and empty all come back as an empty text, each reported once, so callers need
// only test for empty.
std::string TableRow::NonEmptyText(std::string_view field, std::string_view what) const {
    const json* v = Field(field, &json::is_string, "a text");
    if (!v) return "";
    std::string text = v->get<std::string>();
    if (text.empty()) Problem(field, "needs " + std::string(what));
    return text;
}

std::optional<std::string> TableRow::EnumText(std::string_view field) const {
    if (!value_) return std::nullopt;
    auto it = value_->find(field);
    // A whole number is accepted in place of a name and turned into its digits, so 3 becomes "3".
    // It is tested before Field, which would report it as not being a name.
    if (it != value_->end() && it->is_number_integer()) return std::to_string(it->get<long long>());
    const json* v = Field(field, &json::is_string, "a name");
    if (!v) return std::nullopt;
    return v->get<std::string>();
}

std::vector<TableRow> TableRow::Rows(std::string_view field) const {
    std::vector<TableRow> rows;
    const json* list = Field(field, &json::is_array, "a list");
    if (!list) return rows;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& element = (*list)[i];
        std::string path = FieldPath(field) + "[" + std::to_string(i) + "]";
        if (!element.is_object()) reader_->Problem(path, "expected a row object");
        // As in TableReader::Rows, a bad element keeps its place as a null row, and the paths
        // nest, as in "items[2].parts[0]".
        rows.emplace_back(*reader_, element.is_object() ? &element : nullptr, std::move(path));
    }
    return rows;
}

std::string TableRow::Reference(std::string_view kind, std::string_view field, bool optional) const {
    const json* v = Field(field, &json::is_string, "a text");
    if (!v) return "";
    std::string name = v->get<std::string>();
    if (name.empty()) {
        // The optional flag excuses only an empty text; a field that is absent or not a text has
        // already been reported above.
        if (!optional) Problem(field, "needs a " + std::string(kind) + " name");
        return name;
    }
    reader_->Require(kind, name, FieldPath(field));
    return name;
}

std::vector<std::string> TableRow::References(std::string_view kind, std::string_view field) const {
    std::vector<std::string> names;
    const json* list = Field(field, &json::is_array, "a list of " + std::string(kind) + " names");
    if (!list) return names;
    for (size_t i = 0; i < list->size(); ++i) {
        std::string path = FieldPath(field) + "[" + std::to_string(i) + "]";
        const json& element = (*list)[i];
        if (!element.is_string() || element.get<std::string>().empty()) {
            reader_->Problem(path, "needs a " + std::string(kind) + " name");
            // An empty name holds the place of a bad entry, so the result lines up with the list
            // in the file: ["a", "", "b"] gives three names, and only "a" and "b" are required.
            names.emplace_back();
            continue;
        }
        names.push_back(element.get<std::string>());
        reader_->Require(kind, names.back(), path);
    }
    return names;
}

}  // namespace GameTool
