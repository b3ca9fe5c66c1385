#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"

namespace GameTool {

class TableReader;

// One row object of a content file. Each accessor reads a required field; a missing field or one
// of the wrong type is logged with its path ("listSkinResource[3].icon") and answers the fallback.
// A row that is not an object was reported once when it was listed, and every field of it then
// answers its fallback without further lines.
class TableRow {
public:
    TableRow(const TableReader& reader, const nlohmann::json* value, std::string path);

    bool Valid() const { return value_ != nullptr; }
    const std::string& Path() const { return path_; }
    std::string FieldPath(std::string_view field) const;

    int Int(std::string_view field, int fallback = 0) const;
    float Float(std::string_view field, float fallback = 0) const;
    bool Bool(std::string_view field, bool fallback = false) const;
    std::string Text(std::string_view field, std::string fallback = "") const;
    // A text that must not be empty; an empty one is reported as needing `what`.
    std::string NonEmptyText(std::string_view field, std::string_view what) const;
    // By name ("Wobbo") or by a named number; anything else is reported and gives nothing.
    template <class E>
    std::optional<E> TryEnum(std::string_view field) const;
    template <class E>
    E Enum(std::string_view field, E fallback) const {
        return TryEnum<E>(field).value_or(fallback);
    }
    // Nested rows of an array field.
    std::vector<TableRow> Rows(std::string_view field) const;

    // A name of another content kind ("sprite", "skeleton", "audio clip"): required to be a
    // non-empty text unless optional, and recorded for the cross-reference check.
    std::string Reference(std::string_view kind, std::string_view field, bool optional = false) const;
    std::vector<std::string> References(std::string_view kind, std::string_view field) const;

    void Problem(std::string_view field, std::string_view message) const;

private:
    const nlohmann::json* Field(std::string_view field, bool (nlohmann::json::*is)() const noexcept,
                                std::string_view expected) const;
    std::optional<std::string> EnumText(std::string_view field) const;

    const TableReader* reader_;
    const nlohmann::json* value_;
    std::string path_;
};

template <class E>
std::optional<E> TableRow::TryEnum(std::string_view field) const {
    std::optional<std::string> text = EnumText(field);
    if (!text) return std::nullopt;
    if (auto value = engine::EnumParse<E>(*text)) return *value;
    for (auto& [value, name] : engine::EnumEntries<E>())
        if (std::to_string(static_cast<long long>(value)) == *text) return value;
    Problem(field, "unknown value '" + *text + "'");
    return std::nullopt;
}

}  // namespace GameTool
