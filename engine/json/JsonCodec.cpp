#include "engine/json/JsonCodec.h"

#include <charconv>
#include <cstdlib>

namespace engine {

double JsonCodec::FloatToJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    double shortest = std::strtod(buffer, nullptr);
    // Guard against double rounding: fall back to the exact value when it would not read back.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::string JsonCodec::Dump(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
