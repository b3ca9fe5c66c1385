#pragma once
#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace app {

// Numbers typed by people (command-line values, script words), read whole and exactly once.
class NumberText {
public:
    // The whole text as a number; false for an empty text, trailing characters or a value out of range.
    template <class T>
    static bool Parse(std::string_view text, T& out) {
        T value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
        out = value;
        return true;
    }
    // The same, and for floating point also neither infinite nor NaN.
    template <class T>
    static bool ParseFinite(std::string_view text, T& out) {
        static_assert(std::is_floating_point_v<T>);
        T value{};
        if (!Parse(text, value) || !std::isfinite(value)) return false;
        out = value;
        return true;
    }
};

}  // namespace app
