/*
 * Checks that JSON text is refused once arrays and objects nest deeper than 64 levels, whether it
 * is parsed by throwing, by returning a discarded value, or member by member with the too-deep
 * ones left out.
 */
#include <gtest/gtest.h>

#include "engine/json/BoundedJson.h"

using engine::BoundedJson;

namespace {

// Nested(2) gives [[1]]. The scalar inside adds no level, so Nested(64) sits exactly on the limit.
std::string Nested(int levels, const std::string& inner = "1") {
    return std::string(size_t(levels), '[') + inner + std::string(size_t(levels), ']');
}

TEST(BoundedJson, InputNestedPastSixtyFourLevelsIsRefusedWithoutRecursion) {
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {Nested(64), true},
        {Nested(65), false},
        {"{\"a\": " + Nested(63) + "}", true},   // the object is level 1
        {"{\"a\": " + Nested(64) + "}", false},
        {"[\"" + std::string(500, '[') + "\"]", true},  // brackets in a text do not nest
        {Nested(50000), false},                          // as a hostile server sends it
        {"{\"a\": [1, 2", false},                        // malformed stays malformed
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because the longest case runs to 100001.
        SCOPED_TRACE(c.text.substr(0, 40));
        bool parsed = true;
        try {
            BoundedJson::Parse(c.text);
        } catch (const BoundedJson::Json::parse_error&) {
            parsed = false;
        }
        EXPECT_EQ(parsed, c.ok);
        EXPECT_EQ(!BoundedJson::ParseOrDiscarded(c.text).is_discarded(), c.ok);
    }
}

TEST(BoundedJson, ATooDeepMemberIsLeftOutAndNamedTheOthersKept) {
    std::vector<std::string> refused;
    auto json = BoundedJson::ParseMembers("{\"good\": {\"n\": 3}, \"deep\": " + Nested(20000) + ", \"last\": 1}", refused);
    EXPECT_EQ(refused, std::vector<std::string>{"deep"});
    EXPECT_EQ(json.dump(), R"({"good":{"n":3},"last":1})");
    refused.clear();
    // The excess depth is in the root itself, so there is no member to leave out and the whole
    // parse throws.
    EXPECT_THROW(BoundedJson::ParseMembers(Nested(100), refused), BoundedJson::Json::parse_error);
}

}  // namespace
