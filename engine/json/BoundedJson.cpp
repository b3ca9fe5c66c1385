/*
 * Parses JSON under a nesting limit enforced by a parser callback, so containers past the limit
 * are never built. The private Parse does the work and only flags the excess in tooDeep. The other
 * forms decide what that means: an exception, a list of refused top-level keys, or a discarded
 * value.
 */
#include "engine/json/BoundedJson.h"

namespace engine {

BoundedJson::Json BoundedJson::Parse(std::string_view text, std::vector<std::string>* refused, bool& tooDeep) {
    tooDeep = false;
    std::string member;
    bool memberNoted = false;
    // The parser itself keeps its own stack; only what the callback keeps is built.
    auto keep = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1) {
            member = parsed.is_string() ? parsed.get<std::string>() : std::string();
            memberNoted = false;
        }
        // The depth is the number of containers already open: the top-level object starts at depth
        // 0, so one starting at depth 64 would be level 65, the first refused.
        bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (!opens || depth < kMaxDepth) return true;
        tooDeep = true;
        // Several deep containers inside one member list its key once; the next top-level key
        // clears memberNoted.
        if (refused != nullptr && !memberNoted) {
            refused->push_back(member);
            memberNoted = true;
        }
        return false;
    };
    Json json = Json::parse(text.begin(), text.end(), keep);
    // Refusing a container drops only that container, so its whole top-level member is erased
    // here.
    if (refused != nullptr && !refused->empty())
        for (const std::string& key : *refused)
            if (json.is_object()) json.erase(key);  // a trimmed record is no record
    return json;
}

BoundedJson::Json BoundedJson::Parse(std::string_view text) {
    bool tooDeep = false;
    Json json = Parse(text, nullptr, tooDeep);
    if (tooDeep)
        throw Json::parse_error::create(112, 0, "nested deeper than " + std::to_string(kMaxDepth) + " levels", nullptr);
    return json;
}

BoundedJson::Json BoundedJson::ParseMembers(std::string_view text, std::vector<std::string>& refused) {
    bool tooDeep = false;
    Json json = Parse(text, &refused, tooDeep);
    if (tooDeep && (refused.empty() || !json.is_object()))  // the top level itself went too deep
        throw Json::parse_error::create(112, 0, "nested deeper than " + std::to_string(kMaxDepth) + " levels", nullptr);
    return json;
}

BoundedJson::Json BoundedJson::ParseOrDiscarded(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Json::exception&) {
        return Json(Json::value_t::discarded);
    }
}

}  // namespace engine
