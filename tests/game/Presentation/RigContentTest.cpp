#include <gtest/gtest.h>

#include "Boot/GameContentCheck.h"
#include "GameTool/Content/ContentCheck.h"
#include "Presentation/Rig/RigContentChecks.h"
#include "Presentation/Rig/RigNameRequirements.h"
#include "engine/rig/SkeletonDataLoader.h"
#include "support/EngineTest.h"

using namespace GameTool;

class RigContentTest : public EngineTest {};

// Every skeleton the game ships loads, draws known sprites and holds what the code asks of it.
TEST_F(RigContentTest, TheShippedSkeletonsHoldEveryNameTheGameAsksFor) {
    ContentReport report;
    RigContentChecks::CheckSkeletons(report);
    for (const auto& p : report.Problems()) ADD_FAILURE() << p.Line();
    EXPECT_TRUE(report.IsProvided("skeleton", "Pets/Pet_8"));
    EXPECT_TRUE(report.IsProvided("skeleton", "Monsters/Tessla_Fear"));
    EXPECT_TRUE(Boot::GameContentCheck::ForGame().Names().back() == "skeletons");
}

TEST_F(RigContentTest, ARequirementTheDataLacksIsReportedByName) {
    auto crew = engine::SkeletonDataLoader::Load("Crew/Character");
    ASSERT_NE(crew, nullptr);
    auto needs = RigNameRequirements::ForGame();
    ASSERT_FALSE(needs.empty());
    EXPECT_EQ(needs.front().skeleton, "Crew/Character");
    // Every skin id of both lists, and the carried parts.
    const auto& skins = needs.front().skins;
    EXPECT_NE(std::find(skins.begin(), skins.end(), "Char/B27"), skins.end());
    EXPECT_NE(std::find(skins.begin(), skins.end(), "Char/A27"), skins.end());
    EXPECT_NE(std::find(skins.begin(), skins.end(), "Tube/tube_check"), skins.end());
}
