/*
 * Checks the short texts for numbers and times against tables of input and expected text. Numbers
 * keep one decimal and a letter for thousands, millions or billions, and clock texts drop
 * fractions of a second. In both, the surplus is cut and never rounded up.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "GameTool/AbbrevationUtility.h"

using GameTool::AbbrevationUtility;

TEST(AbbrevationUtility, AbbreviateNumberOverTheWholeIntRange) {
    // 1999 gives 1.9K, and 999999 stays at 999.9K where rounding would reach 1000.0K. INT_MIN is
    // the hard case, because its positive counterpart does not fit in an int.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {999, "999"},          {1000, "1.0K"},          {1250, "1.2K"},
        {1999, "1.9K"},    {999999, "999.9K"},    {1000000, "1.0M"},       {25000000, "25.0M"},
        {1000000000, "1.0B"}, {INT_MAX, "2.1B"},  {-999, "-999"},          {-1000, "-1.0K"},
        {-1250, "-1.2K"},  {-1999, "-1.9K"},      {-25000000, "-25.0M"},   {INT_MIN, "-2.1B"},
    };
    for (auto [n, text] : cases) EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(n), text) << n;
}

TEST(AbbrevationUtility, TimeFormatsCutRatherThanRound) {
    struct Case {
        float seconds;
        const char* hms;
        const char* automatic;
    };
    // The automatic form still shows 3600 seconds as 60:00; the hours appear only beyond that, as
    // 3600.5 shows.
    const Case cases[] = {
        {0, "00:00:00", "00:00"},           {59.99f, "00:00:59", "00:59"},
        {75.4f, "00:01:15", "01:15"},       {3599.9f, "00:59:59", "59:59"},
        {3600, "01:00:00", "60:00"},        {3600.5f, "01:00:00", "01:00:00"},
        {3725, "01:02:05", "01:02:05"},     {86399, "23:59:59", "23:59:59"},
        {360000, "100:00:00", "100:00:00"},
        // A countdown that overshoots, or a broken value, reads as zero.
        {-5, "00:00:00", "00:00"},          {std::nanf(""), "00:00:00", "00:00"},
        {-std::numeric_limits<float>::infinity(), "00:00:00", "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbbrevationUtility::AbbrevationTimeHMS(c.seconds), c.hms) << c.seconds;
        EXPECT_EQ(AbbrevationUtility::AbbrevationTimeAuto(c.seconds), c.automatic) << c.seconds;
    }
    // Absurdly long times still give a clock text.
    EXPECT_EQ(AbbrevationUtility::AbbrevationTimeHMS(std::numeric_limits<float>::infinity()).substr(0, 3), "277");
}
