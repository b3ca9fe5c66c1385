/*
 * Turns boxed event values into text and finds a key in an event map by scanning it from the
 * front.
 */
#include "Services/Analytics/AnalyticValue.h"

#include "engine/json/JsonCodec.h"

namespace Tollvar::Analytics {

std::string ValueText(const AnalyticValue& value) {
    struct Visitor {
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        // std::to_string would print 0.5 as 0.500000, so both floating-point overloads go through
        // the JSON writer instead.
        std::string operator()(float v) const { return engine::JsonCodec::Json(v).dump(); }
        std::string operator()(double v) const { return engine::JsonCodec::Json(v).dump(); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const EnumText& v) const { return v.name; }
    };
    return std::visit(Visitor{}, value);
}

// Names are compared exactly. A hit on the first entry returns 0, so callers must test for >= 0.
int IndexOf(const AnalyticMap& map, const std::string& key) {
    for (size_t i = 0; i < map.size(); ++i)
        if (map[i].first == key) return static_cast<int>(i);
    return -1;
}

}  // namespace Tollvar::Analytics
