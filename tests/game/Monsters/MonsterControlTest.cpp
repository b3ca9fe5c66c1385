#include <gtest/gtest.h>

#include "Data/Profile/GameData.h"
#include "Monsters/Steered/BossTesslaControl.h"
#include "Monsters/Steered/BossWobboControl.h"
#include "Night/GameController.h"
#include "engine/input/InputFeed.h"
#include "game/Monsters/MonsterFixture.h"

using namespace Monsters;
using GameTool::BossType;

class MonsterControlTest : public MonsterFixture {
protected:
    void TearDown() override {
        Night::GameController::listSkillAdded.clear();
        MonsterFixture::TearDown();
    }
};

// The keyboard axes steer the monster while the joystick rests; letting go stops its run.
TEST_F(MonsterControlTest, TheKeyboardSteersWhileTheJoystickRests) {
    auto monster = Monster<BossWobboControl>("BossWobbo_Control", {0, 0.5f});
    Begin();
    engine::InputFeed::KeyDown(engine::KeyCode::LeftArrow);
    Seconds(0.5f);
    EXPECT_TRUE(monster->isRun);
    EXPECT_EQ(monster->stateAnim, STATE_ANIM_BOSS::RUN);
    EXPECT_LT(monster->GetTransform()->Position().x, -1);
    EXPECT_LT(monster->GetTransform()->LocalScale().x, 0);
    engine::InputFeed::KeyUp(engine::KeyCode::LeftArrow);
    Seconds(0.5f);
    EXPECT_FALSE(monster->isRun);
    EXPECT_EQ(monster->stateAnim, STATE_ANIM_BOSS::IDLE);
}

// The warning marker shows while a crew figure is in striking range with no wall between; the
// strike kills at once, the monster carries the victim, and a press while carrying does nothing.
TEST_F(MonsterControlTest, TheWarningShowsForAStrikableFigureAndTheStrikeCarriesIt) {
    auto monster = Monster<BossWobboControl>("BossWobbo_Control", {0, 0.5f});
    auto walled = Crew({1.2f, 0.5f}, 1, "Walled");
    Wall({0.6f, 0.5f}, {0.2f, 3});
    Begin();
    EXPECT_FALSE(monster->WarningShown());
    auto victim = Crew({-1.2f, 0.5f}, 2, "Victim");
    Frames(2);
    EXPECT_TRUE(monster->WarningShown());
    EXPECT_EQ(monster->targetAction.Get(), victim->GetTransform());
    monster->SetAttack();
    EXPECT_TRUE(victim->isDead);
    EXPECT_EQ(victim->killer, BossType::Wobbo);
    EXPECT_TRUE(monster->isCarry);
    ASSERT_TRUE(Until([&] { return !monster->isAttack; }, 2));
    EXPECT_FALSE(monster->WarningShown());
    EXPECT_EQ(monster->characterCaught.Get(), victim->GetGameObject());
    monster->SetAttack();  // carrying: ignored
    EXPECT_FALSE(monster->isAttack);
    EXPECT_FALSE(walled->isDead);
}

// A strike at a straw doll misses and the doll collapses; the arm-reaching kind reaches for it.
TEST_F(MonsterControlTest, AStrikeAtAStrawDollMisses) {
    auto monster = Monster<BossTesslaControl>("BossTessla_Control", {0, 0.5f});
    auto doll = Straw({1.2f, 0.5f});
    Begin();
    Frames(1);
    monster->SetAttack();
    EXPECT_EQ(doll->hits, 1);
    EXPECT_FALSE(monster->isCarry);
    EXPECT_EQ(monster->ik_Attack->Position(), doll->GetTransform()->Position());
    ASSERT_TRUE(Until([&] { return monster->stateAnim == STATE_ANIM_BOSS::ATTACKSLIP; }, 1));
    ASSERT_TRUE(Until([&] { return !monster->isAttack; }, 2));
}

// BoostSpeed makes it faster (by the crew's boost) with a ghost trail while it runs; ShowMap lights the whole level.
TEST_F(MonsterControlTest, TheBoostersApplyAtTheStart) {
    for (bool map : {false, true}) {
        SCOPED_TRACE(map);
        SetUp();
        Night::GameController::listSkillAdded = {GameTool::SkillNameType::BoostSpeed};
        if (map) Night::GameController::listSkillAdded.push_back(GameTool::SkillNameType::ShowMap);
        auto monster = Monster<BossWobboControl>("BossWobbo_Control", {0, 0.5f});
        float radius = monster->lightBodyNormal->pointLightOuterRadius;
        Begin();
        // The crew's boost, from the profile's stats record (its defaults without a profile).
        EXPECT_FLOAT_EQ(monster->skillSpeed, GameTool::GameData::CurrentStatsCharacter().skillplayer.plusSpeedMove);
        EXPECT_FLOAT_EQ(monster->percentAnimSpeed, 0.5f);
        EXPECT_FLOAT_EQ(monster->lightBodyNormal->pointLightOuterRadius, map ? 100.f : radius);
        engine::InputFeed::KeyDown(engine::KeyCode::RightArrow);
        Seconds(0.3f);
        EXPECT_TRUE(monster->ske_animation->GhostTrail());
        engine::InputFeed::KeyUp(engine::KeyCode::RightArrow);
        Seconds(0.1f);
        EXPECT_FALSE(monster->ske_animation->GhostTrail());
        TearDown();
    }
}

// Steered by the keys, the monster strikes a figure it reached (the figure dies) and misses one
// out of reach (the miss plays, the figure lives). A figure that walks out of the box after the
// warning and before the strike lives too: the strike only lands on a target still in reach.
TEST_F(MonsterControlTest, TheSteeredStrikeLandsOnlyOnAFigureInReach) {
    struct Case {
        const char* name;
        engine::Vector2 crewAt;
        engine::KeyCode key;
        bool reaches;    // steered until the warning shows
        bool walksAway;  // the figure leaves the box right before the strike
        bool dies;
    };
    const Case cases[] = {
        {"steered into reach", {-5, 0.5f}, engine::KeyCode::LeftArrow, true, false, true},
        {"steered away", {-3, 0.5f}, engine::KeyCode::RightArrow, false, false, false},
        {"walked out before the strike", {-5, 0.5f}, engine::KeyCode::LeftArrow, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto monster = Monster<BossWobboControl>("BossWobbo_Control", {0, 0.5f});
        auto crew = Crew(c.crewAt, 1, "Crew");
        Begin();
        EXPECT_FALSE(monster->WarningShown());
        engine::InputFeed::KeyDown(c.key);
        if (c.reaches) {
            EXPECT_TRUE(Until([&] { return monster->WarningShown(); }, 2));
            EXPECT_EQ(monster->targetAction.Get(), crew->GetTransform());
        } else {
            Seconds(0.5f);
            EXPECT_FALSE(monster->WarningShown());
        }
        engine::InputFeed::KeyUp(c.key);
        if (c.walksAway) {  // in the same frame, after the monster's look for targets
            crew->GetTransform()->SetPosition({-10, 0.5f, 0});
            engine::Physics2D::SyncTransforms();
        }
        monster->SetAttack();
        EXPECT_TRUE(monster->isAttack);
        EXPECT_EQ(crew->isDead, c.dies);
        EXPECT_EQ(monster->isCarry, c.dies);
        if (c.dies) {
            EXPECT_EQ(crew->killer, BossType::Wobbo);
        } else {
            EXPECT_TRUE(Until([&] { return monster->stateAnim == STATE_ANIM_BOSS::ATTACKSLIP; }, 1));
        }
        EXPECT_TRUE(Until([&] { return !monster->isAttack; }, 2));
        EXPECT_EQ(crew->isDead, c.dies);
        TearDown();
    }
}
