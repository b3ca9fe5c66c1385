/*
 * Holds the parts of ArgReader that need no template: finding which arithmetic type a std::any
 * holds, and logging a mismatch.
 */
#include "GameTool/Events/ArgReader.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace GameTool {
namespace {
// std::any_cast matches the exact type only, and its pointer form returns null instead of
// throwing. On a miss out is left untouched.
template <class N>
bool Take(const std::any& value, long double& out) {
    if (const N* n = std::any_cast<N>(&value)) {
        out = static_cast<long double>(*n);
        return true;
    }
    return false;
}
}  // namespace

bool ArgReader::AsNumber(const std::any& value, long double& out) {
    // Stops at the first type that matches. char is listed besides int8_t and uint8_t because it
    // is a distinct type in C++.
    return Take<int>(value, out) || Take<float>(value, out) || Take<double>(value, out) || Take<long>(value, out) ||
           Take<long long>(value, out) || Take<unsigned>(value, out) || Take<unsigned long>(value, out) ||
           Take<unsigned long long>(value, out) || Take<short>(value, out) || Take<unsigned short>(value, out) ||
           Take<int8_t>(value, out) || Take<uint8_t>(value, out) || Take<char>(value, out) || Take<bool>(value, out);
}

void ArgReader::WrongType(std::string_view what, const std::string& expected, const std::type_info& held) {
    engine::Log::Warning(std::string(what) + ": expected " + expected + ", got a value of type " + held.name() +
                         "; using the default");
}

}  // namespace GameTool
