#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/EnumNames.h"

namespace Tollvar::Analytics {

// An enumeration value inside an event map; the analytics service receives its name.
struct EnumText {
    std::string name;
    bool operator==(const EnumText&) const = default;
};

// One value of an event map, as callers box it: text, a 32- or 64-bit integer, a single or double
// number, a flag or an enumeration value.
using AnalyticValue = std::variant<std::string, int32_t, int64_t, float, double, bool, EnumText>;

// An event's parameters in insertion order (the order the services receive them in).
using AnalyticMap = std::vector<std::pair<std::string, AnalyticValue>>;

template <class E>
AnalyticValue EnumValue(E value) {
    return EnumText{engine::EnumName(value)};
}

// The value as text: numbers in decimal, flags "true"/"false", enumerations by name.
std::string ValueText(const AnalyticValue& value);

// The first position of `key` in the map, or -1.
int IndexOf(const AnalyticMap& map, const std::string& key);

}  // namespace Tollvar::Analytics
