/*
 * Reads a JSON object into plain structs whose JsonFields() tuples pair each key with a member
 * pointer. ContentReader parses the text and passes problems to a callback, and
 * ContentFields::Read fills the struct from the reader's root, descending into vectors of structs.
 * The static_asserts check at compile time that an enum's names match members of a given type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/ContentFields.h"

using engine::ContentFields;
using engine::ContentReader;
using engine::Field;

namespace {
struct Leg {
    std::string name;
    float length = 1;
    static constexpr auto JsonFields() { return std::make_tuple(Field("name", &Leg::name), Field("length", &Leg::length)); }
};

struct Table {
    std::string name = "table";
    int legsWanted = 4;
    bool round = false;
    std::vector<Leg> legs;
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("name", &Table::name), Field("legsWanted", &Table::legsWanted),
                               Field("round", &Table::round), Field("legs", &Table::legs));
    }
};

#define NC_LEG_PART_LIST(P) P(Length, "length")
NC_ENUM_CLASS_NAMED(LegPart, NC_LEG_PART_LIST);
#define NC_TABLE_PART_LIST(P) P(Length, "length") P(Width, "width")
NC_ENUM_CLASS_NAMED(TablePart, NC_TABLE_PART_LIST);
}  // namespace

NC_ENUM_NAMED_NAMES(LegPart, NC_LEG_PART_LIST);
NC_ENUM_NAMED_NAMES(TablePart, NC_TABLE_PART_LIST);

static_assert(ContentFields::MembersNameEnum<Leg, float, LegPart>());
// Fails on "width", which no member of Leg is called.
static_assert(!ContentFields::MembersNameEnum<Leg, float, TablePart>());
// The name "length" exists in Leg but belongs to a float, and the only std::string member is
// "name".
static_assert(!ContentFields::MembersNameEnum<Leg, std::string, LegPart>());

TEST(ContentFields, ReadsTheTableKeepingDefaultsAndReportsTheMemberPath) {
    std::vector<std::string> lines;
    ContentReader reader("t.json", [&](const std::string& file, const std::string& field, const std::string& text) {
        lines.push_back(ContentReader::Line(file, field, text));
    });
    ASSERT_TRUE(reader.Parse(R"({"legsWanted": 3, "legs": [{"name": "front"}, {"name": "back", "length": "long"}, 5],
                                 "round": 1, "colour": "red"})"));
    Table table;
    ContentFields::Read(reader.Root(), table);
    EXPECT_EQ(table.name, "table");
    EXPECT_EQ(table.legsWanted, 3);
    EXPECT_FALSE(table.round);
    // The 5 is not an object, yet it still takes a slot, so later indices stay aligned with the
    // file.
    ASSERT_EQ(table.legs.size(), 3u);
    EXPECT_EQ(table.legs[0].name, "front");
    EXPECT_EQ(table.legs[0].length, 1);
    EXPECT_EQ(table.legs[1].length, 1);
    // Listing the rows reports legs[2] before any row's fields are read, hence its place ahead of
    // legs[1].length. The absent "name" and the unknown "colour" give no line.
    EXPECT_EQ(lines, (std::vector<std::string>{"t.json: round: expected true or false",
                                               "t.json: legs[2]: expected a row object",
                                               "t.json: legs[1].length: expected a number"}));
}
