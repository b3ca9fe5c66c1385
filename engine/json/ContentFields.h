#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/json/ContentNode.h"
#include "engine/json/JsonCodec.h"

namespace engine {

// Reads a plain record from a content file through its field table: the record's JsonFields()
// list of names and members, as the JSON serializer takes it (JsonCodec.h). Every member is
// optional and keeps its value when the file leaves it out. Whole numbers, numbers, true or false
// and texts go through the typed reads, so a wrong type or an out-of-range number is reported at
// the member's full path; a list of records is read row by row; a member of another type reads
// itself through its `ReadFrom(const ContentNode& node, std::string_view field)`.
class ContentFields {
public:
    template <class Record>
    static void Read(const ContentNode& node, Record& record) {
        std::apply([&](const auto&... field) { (ReadMember(node, field.name, record.*(field.member)), ...); },
                   Record::JsonFields());
    }

    // True when the record's members of type M are named exactly by the names of enumeration E
    // (a record whose fields are also the names of its animated properties, for example).
    template <class Record, class M, class E>
    static constexpr bool MembersNameEnum() {
        size_t members = std::apply(
            [](const auto&... field) { return (size_t(IsMemberOf<Record, M>(field)) + ... + size_t(0)); },
            Record::JsonFields());
        if (members != EnumCount<E>()) return false;
        for (const auto& entry : EnumEntries<E>())
            if (!HasMember<Record, M>(entry.second)) return false;
        return true;
    }

    template <class Record, class M>
    static constexpr bool HasMember(std::string_view name) {
        return std::apply(
            [&](const auto&... field) {
                return ((IsMemberOf<Record, M>(field) && std::string_view(field.name) == name) || ...);
            },
            Record::JsonFields());
    }

private:
    template <class Record, class M, class Field>
    static constexpr bool IsMemberOf(const Field& field) {
        return std::is_same_v<std::remove_cvref_t<decltype(field.member)>, M Record::*>;
    }

    static void ReadMember(const ContentNode& node, std::string_view field, int& value) {
        value = node.IntOr(field, value);
    }
    static void ReadMember(const ContentNode& node, std::string_view field, float& value) {
        value = node.FloatOr(field, value);
    }
    static void ReadMember(const ContentNode& node, std::string_view field, double& value) {
        value = node.DoubleOr(field, value);
    }
    static void ReadMember(const ContentNode& node, std::string_view field, bool& value) {
        value = node.BoolOr(field, value);
    }
    static void ReadMember(const ContentNode& node, std::string_view field, std::string& value) {
        value = node.TextOr(field, std::move(value));
    }
    template <class Row>
    static void ReadMember(const ContentNode& node, std::string_view field, std::vector<Row>& rows) {
        if (!node.Has(field)) return;
        rows.clear();
        for (const ContentNode& row : node.Rows(field)) {
            Row record;
            Read(row, record);
            rows.push_back(std::move(record));
        }
    }
    template <class T>
        requires requires(T& value, const ContentNode& node, std::string_view field) { value.ReadFrom(node, field); }
    static void ReadMember(const ContentNode& node, std::string_view field, T& value) {
        value.ReadFrom(node, field);
    }
};

}  // namespace engine
