#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"

namespace {
#define NC_TEST_SHADE_LIST(ENTRY) ENTRY(None, 0) ENTRY(Dusk, 4) ENTRY(Night) ENTRY(Dawn, 9)
NC_ENUM_CLASS(Shade, NC_TEST_SHADE_LIST);
}  // namespace
NC_ENUM_NAMES(Shade, NC_TEST_SHADE_LIST);

// The same entry twice is caught when the table is compiled.
static_assert(!engine::EnumEntriesDistinct<Shade, 2>({{Shade::Dusk, "Dusk"}, {Shade::Dusk, "Night"}}));
static_assert(!engine::EnumEntriesDistinct<Shade, 2>({{Shade::Dusk, "Dusk"}, {Shade::Night, "Dusk"}}));

TEST(EnumNames, OneListGivesTheValuesAndTheirNamesInOrder) {
    EXPECT_EQ(static_cast<int>(Shade::Night), 5);  // follows the value before it
    EXPECT_EQ(static_cast<int>(Shade::Dawn), 9);
    ASSERT_EQ(engine::EnumCount<Shade>(), 4u);
    const char* names[] = {"None", "Dusk", "Night", "Dawn"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(engine::EnumEntries<Shade>()[i].second, names[i]);
    EXPECT_EQ(engine::EnumName(Shade::Night), "Night");
    EXPECT_EQ(engine::EnumParse<Shade>("Dawn"), Shade::Dawn);
    EXPECT_EQ(engine::EnumName(static_cast<Shade>(7)), "7");
    EXPECT_FALSE(engine::EnumParse<Shade>("Noon"));
}
