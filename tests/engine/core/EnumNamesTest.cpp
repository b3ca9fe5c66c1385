/*
 * Checks the macros that build an enum and its name table from one entry list, so that values,
 * names and order cannot drift apart. Each list is expanded twice, first to declare the enum and
 * then, outside the unnamed namespace, to give its names; the tests read the result back through
 * the lookup functions.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"

namespace {
#define NC_TEST_SHADE_LIST(ENTRY) ENTRY(None, 0) ENTRY(Dusk, 4) ENTRY(Night) ENTRY(Dawn, 9)
NC_ENUM_CLASS(Shade, NC_TEST_SHADE_LIST);
}  // namespace
NC_ENUM_NAMES(Shade, NC_TEST_SHADE_LIST);

// The same entry twice is caught when the table is compiled.
static_assert(!engine::EnumEntriesDistinct<Shade, 2>({{Shade::Dusk, "Dusk"}, {Shade::Dusk, "Night"}}));
// Here the values differ and the name repeats; the check above has it the other way round, so each
// kind of duplicate is caught by itself.
static_assert(!engine::EnumEntriesDistinct<Shade, 2>({{Shade::Dusk, "Dusk"}, {Shade::Night, "Dusk"}}));

TEST(EnumNames, OneListGivesTheValuesAndTheirNamesInOrder) {
    EXPECT_EQ(static_cast<int>(Shade::Night), 5);  // follows the value before it
    EXPECT_EQ(static_cast<int>(Shade::Dawn), 9);
    ASSERT_EQ(engine::EnumCount<Shade>(), 4u);
    const char* names[] = {"None", "Dusk", "Night", "Dawn"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(engine::EnumEntries<Shade>()[i].second, names[i]);
    EXPECT_EQ(engine::EnumName(Shade::Night), "Night");
    EXPECT_EQ(engine::EnumParse<Shade>("Dawn"), Shade::Dawn);
    // 7 lies in the gap between Night (5) and Dawn (9), so it has no name.
    EXPECT_EQ(engine::EnumName(static_cast<Shade>(7)), "7");
    EXPECT_FALSE(engine::EnumParse<Shade>("Noon"));
}

namespace {
// The text is the name to look up and the number after it is optional: Spring follows High, so it
// is 5 + 1 = 6.
#define NC_TEST_TIDE_LIST(ENTRY) ENTRY(Low, "low") ENTRY(High, "high", 5) ENTRY(Spring, "springTide")
NC_ENUM_CLASS_NAMED_COUNTED(Tide, NC_TEST_TIDE_LIST);
#define NC_TEST_WIND_LIST(ENTRY) ENTRY(Calm) ENTRY(Gale)
NC_ENUM_CLASS_COUNTED(Wind, NC_TEST_WIND_LIST);
}  // namespace
NC_ENUM_NAMED_NAMES(Tide, NC_TEST_TIDE_LIST);
NC_ENUM_NAMES(Wind, NC_TEST_WIND_LIST);

TEST(EnumNames, NamedListsKeepTheirWrittenNamesAndCountIsLeftUnnamed) {
    EXPECT_EQ(static_cast<int>(Tide::High), 5);
    EXPECT_EQ(static_cast<int>(Tide::Spring), 6);
    ASSERT_EQ(engine::EnumCount<Tide>(), 3u);
    EXPECT_EQ(engine::EnumName(Tide::Spring), "springTide");
    EXPECT_EQ(engine::EnumParse<Tide>("low"), Tide::Low);
    EXPECT_FALSE(engine::EnumParse<Tide>("Low"));
    EXPECT_FALSE(engine::EnumParse<Tide>("Count"));
    // Calm is 0 and Gale is 1, so Count is 2 and equals the number of entries. That holds only
    // while the values run from zero without gaps, which Tide's do not.
    EXPECT_EQ(engine::EnumCount<Wind>(), size_t(Wind::Count));
    EXPECT_EQ(engine::EnumName(Wind::Count), "2");
}
