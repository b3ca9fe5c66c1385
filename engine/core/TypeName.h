#pragma once
#include <string>
#include <string_view>

namespace engine {

// The short (unqualified) name of a type, taken from the compiler's function signature:
// TypeName<game::GameData>() == "GameData". Template arguments are kept.
template <class T>
constexpr std::string_view RawTypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

template <class T>
std::string TypeName() {
    std::string_view full = RawTypeName<T>();
    // Drop namespaces of the outermost name only (before any '<').
    auto templ = full.find('<');
    std::string_view head = full.substr(0, templ);
    auto colon = head.rfind("::");
    if (colon != std::string_view::npos) full.remove_prefix(colon + 2);
    return std::string(full);
}

}  // namespace engine
