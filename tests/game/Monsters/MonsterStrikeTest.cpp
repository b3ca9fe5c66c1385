#include <gtest/gtest.h>

#include <algorithm>

#include "Monsters/Hunters/BossKrondoBront.h"
#include "Monsters/Hunters/BossQuilloBird.h"
#include "Monsters/Hunters/BossSivvy.h"
#include "game/Monsters/MonsterFixture.h"

using namespace Monsters;
using GameTool::BossType;

class MonsterStrikeTest : public MonsterFixture {};

// Each kill-in-place kind strikes a crew figure inside its attack box, kills it with its own kind
// and walks on with its path agent free.
TEST_F(MonsterStrikeTest, EachKillInPlaceKindKillsAndWalksOn) {
    struct Case {
        const char* key;
        BossType kind;
    };
    for (Case c : {Case{"BossQuilloBirdAI", BossType::QuilloBird}, Case{"BossSivvyAI", BossType::Sivvy},
                   Case{"BossKrondoBrontAI", BossType::KrondoBront}}) {
        SCOPED_TRACE(c.key);
        SetUp();
        auto monster = Monster<BossHunter>(c.key, {0, 0});
        auto victim = Crew({1.5f, 0.2f});
        Begin();
        ASSERT_TRUE(Until([&] { return victim->isDead; }, 3));
        EXPECT_EQ(victim->killer, c.kind);
        EXPECT_TRUE(Until([&] { return !monster->isAttack; }, 3));
        EXPECT_EQ(monster->state_machine, STATEBOSS_MACHINE::WALK);
        EXPECT_TRUE(monster->CanMove());
        EXPECT_TRUE(monster->targetAction == nullptr);
        TearDown();
    }
}

// The hit window at the blow: a victim exactly at its edge dies, one just beyond it survives.
TEST_F(MonsterStrikeTest, TheBlowKillsOnlyInsideTheHitWindow) {
    struct Case {
        const char* key;
        engine::Vector2 at;
        bool dies;
    };
    for (Case c : {Case{"BossQuilloBirdAI", {2.5f, 1.2f}, true}, Case{"BossQuilloBirdAI", {2.51f, 0}, false},
                   Case{"BossQuilloBirdAI", {0, -1.21f}, false}, Case{"BossSivvyAI", {-3, 2}, true},
                   Case{"BossSivvyAI", {3.01f, 0}, false}, Case{"BossSivvyAI", {0, 2.01f}, false}}) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        SetUp();
        auto monster = Monster<BossKiller>(c.key, {0, 0});
        auto victim = Crew(c.at);
        monster->targetAction = engine::Ref<engine::Transform>(victim->GetTransform());
        monster->AttackState();
        EXPECT_EQ(victim->isDead, c.dies);
        EXPECT_TRUE(monster->targetAction == nullptr);
        bool sivvy = monster->typeBoss == BossType::Sivvy;
        auto played = [&](GameTool::eSoundName s) {
            return std::count(monster->soundsPlayed.begin(), monster->soundsPlayed.end(), s);
        };
        EXPECT_EQ(played(sivvy ? GameTool::eSoundName::BossSivvyAttackRunMode : GameTool::eSoundName::BossQuilloBirdAttackRunMode), 1);
        EXPECT_EQ(played(GameTool::eSoundName::SivvyKill), sivvy && c.dies ? 1 : 0);
        TearDown();
    }
}

// A straw doll inside the window collapses and nobody dies; a Sivvy-class monster of another kind
// sounds that kind's blow.
TEST_F(MonsterStrikeTest, AStrawDollInTheWindowCollapses) {
    auto monster = Monster<BossSivvy>("BossSivvyAI", {0, 0});
    auto doll = Straw({1, 0});
    monster->typeBoss = BossType::KrondoBront;
    monster->targetAction = engine::Ref<engine::Transform>(doll->GetTransform());
    monster->AttackState();
    EXPECT_EQ(doll->hits, 1);
    EXPECT_EQ(monster->soundsPlayed.front(), GameTool::eSoundName::BossKrondoBrontAttackRunMode);
    EXPECT_EQ(monster->soundsPlayed.back(), GameTool::eSoundName::SivvyKill);
}

// The leaping kind lands one unit short of its victim on its own side, at the victim's height,
// after freezing it toward itself.
TEST_F(MonsterStrikeTest, TheLeapLandsBesideTheVictim) {
    for (float side : {1.f, -1.f}) {
        SCOPED_TRACE(side);
        SetUp();
        auto monster = Monster<BossKrondoBront>("BossKrondoBrontAI", {0, 0});
        auto victim = Crew({2.2f * side, 0.8f});
        Begin();
        EXPECT_EQ(victim->stopCatch, 1);
        EXPECT_EQ(victim->stopCatchRight, side > 0);
        Frames(1);
        EXPECT_EQ(monster->stateAnim, STATE_ANIM_BOSS::JUMP);
        Seconds(0.3f);
        engine::Vector3 p = monster->GetTransform()->Position();
        EXPECT_NEAR(p.x, 2.2f * side - side, 0.05f);
        EXPECT_NEAR(p.y, 0.8f, 0.05f);
        EXPECT_TRUE(victim->isDead);
        EXPECT_EQ(victim->killer, BossType::KrondoBront);
        TearDown();
    }
}

// A straw doll struck by the leaping kind collapses and the monster walks on with its agent free
// (no punch clip follows to end the strike).
TEST_F(MonsterStrikeTest, TheLeapingKindWalksOnAfterStrikingAStrawDoll) {
    auto monster = Monster<BossKrondoBront>("BossKrondoBrontAI", {0, 0});
    auto doll = Straw({2, 0.5f});
    Begin();
    ASSERT_TRUE(Until([&] { return doll->hits > 0; }, 1));
    Frames(2);
    EXPECT_EQ(doll->hits, 1);
    EXPECT_FALSE(monster->isAttack);
    EXPECT_EQ(monster->state_machine, STATEBOSS_MACHINE::WALK);
    EXPECT_TRUE(monster->CanMove());
    Seconds(1);
    EXPECT_FALSE(monster->isAttack);
    EXPECT_TRUE(monster->CanMove());
}

// A leap whose target is gone drops the strike and the hunt goes on.
TEST_F(MonsterStrikeTest, ALeapWithoutATargetIsDroppedAndTheMonsterWalksOn) {
    auto monster = Monster<BossKrondoBront>("BossKrondoBrontAI", {0, 0});
    Begin();
    monster->isAttack = true;
    monster->targetAction = {};
    monster->stateAnim = STATE_ANIM_BOSS::WALK;
    monster->SetAnimation();
    EXPECT_FALSE(monster->isAttack);
    EXPECT_TRUE(monster->CanMove());
    EXPECT_EQ(monster->state_machine, STATEBOSS_MACHINE::WALK);
    // The same at the end of a leap whose victim vanished.
    monster->isAttack = true;
    monster->stateAnim = STATE_ANIM_BOSS::JUMP;
    monster->EndJumpEvent();
    EXPECT_FALSE(monster->isAttack);
    EXPECT_TRUE(monster->CanMove());
}

// Each switch to running sounds the kind's start-running sound again.
TEST_F(MonsterStrikeTest, StartingToRunSoundsEachTime) {
    auto monster = Monster<BossSivvy>("BossSivvyAI", {0, 0});
    for (int i = 0; i < 2; ++i) {
        monster->isRun = true;
        monster->SetAnimation();
        monster->SetAnimation();
        monster->isRun = false;
        monster->isWalk = true;
        monster->SetAnimation();
    }
    EXPECT_EQ(std::count(monster->soundsPlayed.begin(), monster->soundsPlayed.end(), GameTool::eSoundName::BossSivvyAppear), 2);
}
