/*
 * Checks that each haptic pattern played is logged and counted, both per pattern and in total,
 * until Application::Reset() clears the counts.
 */
#include <gtest/gtest.h>

#include "engine/core/StateDump.h"
#include "engine/device/Haptics.h"
#include "support/EngineTest.h"

using namespace engine;

class HapticsTest : public EngineTest {};

TEST_F(HapticsTest, PatternsAreLoggedAndCountedUntilReset) {
    LogCapture log;
    Haptics::Play(4, "LightImpact");
    Haptics::Play(4, "LightImpact");
    // Without a name, the log line carries the number alone.
    Haptics::Play(9);
    EXPECT_TRUE(log.Contains("Haptic LightImpact (4)"));
    EXPECT_TRUE(log.Contains("Haptic 9"));
    EXPECT_EQ(Haptics::Count(4), 2);
    EXPECT_EQ(Haptics::Count(1), 0);
    EXPECT_EQ(Haptics::TotalCount(), 3);
    EXPECT_EQ(Haptics::LastPattern(), 9);
    EXPECT_EQ(StateDump::Build()["haptics"]["played"], 3);

    Application::Reset();
    EXPECT_EQ(Haptics::TotalCount(), 0);
    // -1 stands for no pattern played yet.
    EXPECT_EQ(Haptics::LastPattern(), -1);
    EXPECT_TRUE(Haptics::Counts().empty());
}
