#include <gtest/gtest.h>

#include "Monsters/BossKrondoBront.h"
#include "Monsters/BossQuilloBird.h"
#include "Monsters/BossSivvy.h"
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
