#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One typed event parameter as the analytics services take it: text, double or 64-bit integer.
struct AnalyticsParam {
    enum class Kind { Text, Double, Long };

    std::string name;
    Kind kind = Kind::Text;
    std::string text;
    double number = 0;
    int64_t integer = 0;

    static AnalyticsParam Text(std::string name, std::string value) {
        return {std::move(name), Kind::Text, std::move(value), 0, 0};
    }
    static AnalyticsParam Double(std::string name, double value) { return {std::move(name), Kind::Double, {}, value, 0}; }
    static AnalyticsParam Long(std::string name, int64_t value) { return {std::move(name), Kind::Long, {}, 0, value}; }

    // The value as text ("50", "0.5", "home"), as logs and text-only services show it.
    std::string ValueText() const;
    static const char* KindName(Kind kind);
};

using AnalyticsParams = std::vector<AnalyticsParam>;

}  // namespace engine
