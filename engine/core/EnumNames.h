#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Name tables for enumerations: specialise EnumTable<E> with a static `entries` array of
// {value, "Name"} pairs. Log texts, file names and table keys use these exact names.
//
//   template <> struct engine::EnumTable<Color> {
//       static constexpr std::pair<Color, std::string_view> entries[] = {{Color::Red, "Red"}};
//   };
template <class E>
struct EnumTable;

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
