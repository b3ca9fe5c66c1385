#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Name tables for enumerations. Log texts, file names and table keys use these exact names.
// An enumeration and its table come from one list, so a value cannot be added to one and
// forgotten in the other; each item is X(Name) or X(Name, value):
//
//   #define NC_COLOR_LIST(X) X(None, 0) X(Red, 4) X(Green)
//   namespace paint { NC_ENUM_CLASS(Color, NC_COLOR_LIST); }
//   NC_ENUM_NAMES(paint::Color, NC_COLOR_LIST);
//
// NC_ENUM_NAMES specialises EnumTable<E> (at global scope) with a static `entries` array of
// {value, "Name"} pairs in list order, and checks at compile time that no value or name repeats.
//
// Where the written name differs from the identifier, each item is X(Name, "text") or
// X(Name, "text", value), used through NC_ENUM_CLASS_NAMED and NC_ENUM_NAMED_NAMES:
//
//   #define NC_MODE_LIST(X) X(IsTrue, "true") X(NotEquals, "notEquals")
//
// NC_ENUM_CLASS_COUNTED (and NC_ENUM_CLASS_NAMED_COUNTED) add a last member `Count`, the number
// of listed values when the list starts at 0 and sets no values; Count itself has no name.
template <class E>
struct EnumTable;

// True when no two entries share a value or a name.
template <class E, size_t N>
constexpr bool EnumEntriesDistinct(const std::pair<E, std::string_view> (&entries)[N]) {
    for (size_t i = 0; i < N; ++i)
        for (size_t j = 0; j < i; ++j)
            if (entries[i].first == entries[j].first || entries[i].second == entries[j].second) return false;
    return true;
}

// The exact name of a value; the decimal number for a value without a name.
template <class E>
std::string EnumName(E value) {
    for (auto& [v, name] : EnumTable<E>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

// The value of an exact name; empty when no value has that name.
template <class E>
std::optional<E> EnumParse(std::string_view name) {
    for (auto& [v, n] : EnumTable<E>::entries)
        if (n == name) return v;
    return std::nullopt;
}

template <class E>
constexpr size_t EnumCount() {
    return std::size(EnumTable<E>::entries);
}

// Every named value in table order.
template <class E>
constexpr auto& EnumEntries() {
    return EnumTable<E>::entries;
}

}  // namespace engine

#define NC_ENUM_MEMBER_(name, ...) name __VA_OPT__(= __VA_ARGS__),
#define NC_ENUM_ENTRY_(name, ...) {E::name, #name},
#define NC_ENUM_NAMED_MEMBER_(name, text, ...) name __VA_OPT__(= __VA_ARGS__),
#define NC_ENUM_NAMED_ENTRY_(name, text, ...) {E::name, text},
#define NC_ENUM_CLASS(Enum, LIST) enum class Enum { LIST(NC_ENUM_MEMBER_) }
#define NC_ENUM_CLASS_COUNTED(Enum, LIST) enum class Enum { LIST(NC_ENUM_MEMBER_) Count }
#define NC_ENUM_CLASS_NAMED(Enum, LIST) enum class Enum { LIST(NC_ENUM_NAMED_MEMBER_) }
#define NC_ENUM_CLASS_NAMED_COUNTED(Enum, LIST) enum class Enum { LIST(NC_ENUM_NAMED_MEMBER_) Count }
#define NC_ENUM_TABLE_(QualifiedEnum, LIST, ENTRY)                                                        \
    template <>                                                                                        \
    struct engine::EnumTable<QualifiedEnum> {                                                          \
        using E = QualifiedEnum;                                                                       \
        static constexpr std::pair<E, std::string_view> entries[] = {LIST(ENTRY)};                     \
        static_assert(engine::EnumEntriesDistinct(entries), #QualifiedEnum " repeats a value or a name"); \
    }
#define NC_ENUM_NAMES(QualifiedEnum, LIST) NC_ENUM_TABLE_(QualifiedEnum, LIST, NC_ENUM_ENTRY_)
#define NC_ENUM_NAMED_NAMES(QualifiedEnum, LIST) NC_ENUM_TABLE_(QualifiedEnum, LIST, NC_ENUM_NAMED_ENTRY_)
