#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "GameTool/Content/TableReader.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace GameTool {

// The rules content tables share: lookups by key, bounds-checked access by position, and the
// checks of keys and row counts made while a table loads.
class TableRules {
public:
    template <class K>
    static std::string KeyText(K key) {
        if constexpr (std::is_enum_v<K>)
            return engine::EnumName(key);
        else
            return std::to_string(key);
    }

    // The first row whose key equals `key`, or null.
    template <class Row, class K, class Proj>
    static const Row* FirstWith(const std::vector<Row>& rows, const K& key, Proj proj) {
        for (const Row& row : rows)
            if (std::invoke(proj, row) == key) return &row;
        return nullptr;
    }

    // The same for a key that comes from a saved file or the remote configuration: a miss is an
    // error in the data and is logged.
    template <class Row, class K, class Proj>
    static const Row* FirstWithOrLog(const std::vector<Row>& rows, const K& key, Proj proj, std::string_view what,
                                     std::string_view file) {
        const Row* row = FirstWith(rows, key, proj);
        if (!row) engine::Log::Error("No " + std::string(what) + " " + KeyText(key) + " in " + std::string(file));
        return row;
    }

    // rows[index] when it exists. Any other index is logged and answers the table's fallback: its
    // first row, or an empty row when the table has none. Never reads out of range.
    template <class Row>
    static const Row& AtOrFallback(const std::vector<Row>& rows, long long index, std::string_view what,
                                   std::string_view where) {
        if (index >= 0 && index < static_cast<long long>(rows.size())) return rows[static_cast<size_t>(index)];
        engine::Log::Error(std::string(what) + " " + std::to_string(index) + " is out of range of " +
                           std::string(where) + " (" + std::to_string(rows.size()) + " rows); using " +
                           (rows.empty() ? "an empty row" : "row 0"));
        static const Row empty{};
        return rows.empty() ? empty : rows.front();
    }

    // Row i must hold key i: several screens index these tables by the key directly.
    template <class Row, class Proj>
    static void ExpectKeyAtPosition(const TableReader& reader, std::string_view member, std::string_view keyField,
                                    const std::vector<Row>& rows, Proj proj) {
        for (size_t i = 0; i < rows.size(); ++i) {
            auto key = std::invoke(proj, rows[i]);
            if (static_cast<long long>(key) != static_cast<long long>(i))
                reader.Problem(Field(member, i, keyField), "is " + KeyText(key) + " but row " + std::to_string(i) +
                                                               " must hold " + std::to_string(i));
        }
    }

    // A later row with the key of an earlier one is never found by the lookups.
    template <class Row, class Proj>
    static void ExpectUniqueKeys(const TableReader& reader, std::string_view member, std::string_view keyField,
                                 const std::vector<Row>& rows, Proj proj) {
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (std::invoke(proj, rows[j]) == std::invoke(proj, rows[i])) {
                    reader.Problem(Field(member, i, keyField), KeyText(std::invoke(proj, rows[i])) +
                                                                   " repeats row " + std::to_string(j));
                    break;
                }
    }

    template <class Row>
    static void ExpectAtLeast(const TableReader& reader, std::string_view member, const std::vector<Row>& rows,
                              size_t count, std::string_view why) {
        if (rows.size() < count)
            reader.Problem(member, "has " + std::to_string(rows.size()) + " rows; " + std::string(why) + " needs " +
                                       std::to_string(count));
    }

    // Every named value of E except the ones listed must be the key of some row.
    template <class E, class Row, class Proj>
    static void ExpectEveryKey(const TableReader& reader, std::string_view member, const std::vector<Row>& rows,
                               Proj proj, std::initializer_list<E> except) {
        for (auto& [value, name] : engine::EnumEntries<E>()) {
            if (std::find(except.begin(), except.end(), value) != except.end()) continue;
            if (!FirstWith(rows, value, proj)) reader.Problem(member, "has no row for " + std::string(name));
        }
    }

    static std::string Field(std::string_view member, size_t index, std::string_view field) {
        return std::string(member) + "[" + std::to_string(index) + "]." + std::string(field);
    }
};

}  // namespace GameTool
