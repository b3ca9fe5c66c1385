#include <gtest/gtest.h>

#include "Monsters/Hunters/BossCratey.h"
#include "Monsters/Hunters/BossTessla.h"
#include "Monsters/Hunters/BossWobbo.h"
#include "game/Monsters/MonsterFixture.h"

using namespace Monsters;
using GameTool::BossType;

class MonsterCarryTest : public MonsterFixture {};

// A grab that hits kills the victim at once, hangs it on the caught point, and the monster runs
// it to the nearest vent pipe, drops it in (the pipe opens, the victim fades) and stands empty.
TEST_F(MonsterCarryTest, AGrabCarriesTheVictimToTheNearestPipeAndDropsIt) {
    auto monster = Monster<BossWobbo>("BossWobboAI", {-4, 0.5f});
    monster->grab.missChance = 0;
    auto victim = Crew({-2.5f, 0.5f});
    auto far = Pipe({-10, -6});
    auto near = Pipe({3, 0.5f});
    Begin();
    ASSERT_TRUE(victim->isDead);
    EXPECT_EQ(victim->killer, BossType::Wobbo);
    EXPECT_TRUE(monster->isCarry);
    ASSERT_TRUE(Until([&] { return monster->state_machine == STATEBOSS_MACHINE::RUNCARRY; }, 2));
    EXPECT_EQ(victim->GetTransform()->Parent(), monster->posCaught_character.Get());
    EXPECT_EQ(monster->characterCaught.Get(), victim->GetGameObject());
    EXPECT_EQ(monster->startPosMove, near->GetTransform()->Position());
    ASSERT_TRUE(Until([&] { return monster->stateAnim == STATE_ANIM_BOSS::RUNCARRY; }, 1));
    EXPECT_GE(victim->caughtRun, 1);
    ASSERT_TRUE(Until([&] { return near->openings > 0; }, 8));
    ASSERT_TRUE(Until([&] { return !monster->isCarry; }, 1));
    EXPECT_EQ(victim->fell, 1);
    EXPECT_EQ(victim->GetTransform()->Parent(), level->character_point.Get());
    EXPECT_TRUE(monster->characterCaught == nullptr);
    EXPECT_EQ(monster->state_machine, STATEBOSS_MACHINE::IDLE);
    EXPECT_EQ(far->openings, 0);
    Seconds(1);
    EXPECT_EQ(near->openings, 1);  // dropped once
    EXPECT_TRUE(monster->CanMove());
}

// A missed grab by an arm-reaching kind aims the arm beside the target on the monster's side; the
// monster plays the miss and walks on.
TEST_F(MonsterCarryTest, AMissedGrabAimsTheArmShortAndWalksOn) {
    auto monster = Monster<BossTessla>("BossTesslaAI", {0, 0.5f});
    monster->grab.missChance = 1.1f;
    auto victim = Crew({-2, 0.5f});
    Begin();
    EXPECT_FALSE(victim->isDead);
    EXPECT_FALSE(monster->isCarry);
    engine::Vector3 arm = monster->ik_Attack->Position();
    EXPECT_NEAR(arm.x, -2 + 1.5f, 1e-4f);
    EXPECT_NEAR(arm.y, 0.5f + 0.5f, 1e-4f);
    ASSERT_TRUE(Until([&] { return monster->stateAnim == STATE_ANIM_BOSS::ATTACKSLIP; }, 1));
    ASSERT_TRUE(Until([&] { return !monster->isAttack; }, 2));
    EXPECT_TRUE(monster->CanMove());
}

// A straw doll as the nearest strikable target collapses and nobody is carried; the one kind that
// does not reach for it does not turn toward it either.
TEST_F(MonsterCarryTest, AStrawDollIsNeverCarried) {
    for (bool reaches : {false, true}) {
        SCOPED_TRACE(reaches);
        SetUp();
        engine::Ref<BossGrabber> monster = reaches ? engine::Ref<BossGrabber>(Monster<BossCratey>("BossCrateyAI", {0, 0.5f}).Get())
                                           : engine::Ref<BossGrabber>(Monster<BossWobbo>("BossWobboAI", {0, 0.5f}).Get());
        auto doll = Straw({-2, 0.5f});
        Begin();
        EXPECT_EQ(doll->hits, 1);
        EXPECT_FALSE(monster->isCarry);
        EXPECT_EQ(monster->GetTransform()->LocalScale().x < 0, reaches);
        ASSERT_TRUE(Until([&] { return !monster->isAttack; }, 2));
        EXPECT_EQ(monster->state_machine, STATEBOSS_MACHINE::WALK);
        EXPECT_TRUE(monster->CanMove());
        TearDown();
    }
}
