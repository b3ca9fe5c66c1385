/*
 * Turns a parameter's kind and value into text, reading the field that the kind selects.
 */
#include "engine/services/AnalyticsParam.h"

#include "engine/json/JsonCodec.h"

namespace engine {

std::string AnalyticsParam::ValueText() const {
    switch (kind) {
        case Kind::Text: return text;
        case Kind::Long: return std::to_string(integer);
        // The JSON writer gives 0.5 as "0.5", where std::to_string would give "0.500000".
        case Kind::Double: return JsonCodec::Json(number).dump();
    }
    return text;
}

const char* AnalyticsParam::KindName(Kind kind) {
    switch (kind) {
        case Kind::Text: return "string";
        case Kind::Double: return "double";
        case Kind::Long: return "long";
    }
    return "string";
}

}  // namespace engine
