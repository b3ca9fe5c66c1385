#pragma once
#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/TypeName.h"

namespace GameTool {

// Typed reads of loosely typed values: event payloads (the `param` of the event bus) and screen
// arguments (the `args` of BaseUI::Init). A read never throws: an empty value or a missing
// argument gives the fallback quietly, and a value of another type is logged as a warning naming
// `what` and gives the fallback. Numbers convert among the arithmetic types and into enums, since
// a poster's 3 is as good as 3.0f or the enum value 3 (an enum is read only as itself); text
// reads from std::string or a C string.
class ArgReader {
public:
    template <class T>
    static T Read(const std::any& value, T fallback, std::string_view what);

    // Screen arguments: the one at `index`.
    template <class T>
    static T At(const std::vector<std::any>& args, size_t index, T fallback, std::string_view what) {
        if (index >= args.size()) return fallback;
        return Read<T>(args[index], std::move(fallback), what);
    }

    // Whether the value holds something of T (exactly, or a number convertible to a numeric T).
    template <class T>
    static bool Holds(const std::any& value);

private:
    // The held number as a long double, when it is one of the arithmetic types.
    static bool AsNumber(const std::any& value, long double& out);
    static void WrongType(std::string_view what, const std::string& expected, const std::type_info& held);
};

template <class T>
bool ArgReader::Holds(const std::any& value) {
    if (!value.has_value()) return false;
    if (std::any_cast<T>(&value)) return true;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        long double number = 0;
        return AsNumber(value, number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::any_cast<const char*>(&value) != nullptr;
    } else {
        return false;
    }
}

template <class T>
T ArgReader::Read(const std::any& value, T fallback, std::string_view what) {
    if (!value.has_value()) return fallback;
    if (const T* exact = std::any_cast<T>(&value)) return *exact;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        long double number = 0;
        if (AsNumber(value, number)) {
            if constexpr (std::is_same_v<T, bool>)
                return number != 0;
            else if constexpr (std::is_enum_v<T>)
                return static_cast<T>(static_cast<std::underlying_type_t<T>>(number));
            else
                return static_cast<T>(number);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const char* const* text = std::any_cast<const char*>(&value)) return *text ? std::string(*text) : fallback;
    }
    WrongType(what, engine::TypeName<T>(), value.type());
    return fallback;
}

}  // namespace GameTool
