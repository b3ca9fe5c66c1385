#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Every JSON the program reads goes through here: input nested deeper than kMaxDepth levels (a
// top-level object or array is level 1) is refused instead of being built, so no recursive
// walk — the serializer, a reader, a destructor — ever meets it. Real files stay far below.
class BoundedJson {
public:
    static constexpr int kMaxDepth = 64;
    using Json = nlohmann::ordered_json;  // members keep their order, as every reader expects

    // Json::parse, throwing Json::parse_error on malformed input or on nesting past the limit.
    static Json Parse(std::string_view text);
    // The same, but a top-level member whose value nests past the limit is left out and its key
    // listed in `refused`, the rest kept: one bad record of a file of records spoils only itself.
    static Json ParseMembers(std::string_view text, std::vector<std::string>& refused);
    // The no-throw form: a discarded value on any fault.
    static Json ParseOrDiscarded(std::string_view text);

private:
    static Json Parse(std::string_view text, std::vector<std::string>* refused, bool& tooDeep);
};

}  // namespace engine
