#include <gtest/gtest.h>

#include "Monsters/Hunters/BossQuilloBird.h"
#include "Monsters/Hunters/BossSivvy.h"
#include "game/Monsters/MonsterFixture.h"

using namespace Monsters;

class MonsterHuntTest : public MonsterFixture {};

// The strike goes to the nearest crew figure with no wall between; a nearer one behind a wall is
// chased but not struck, and a dead one on the monsters' layer is ignored.
TEST_F(MonsterHuntTest, StrikesTheNearestFigureInTheOpenAndChasesTheOneBehindAWall) {
    auto monster = Monster<BossQuilloBird>("BossQuilloBirdAI", {0, 0});
    auto walled = Crew({1.6f, 0}, 1, "Walled");
    Wall({0.8f, 0}, {0.2f, 3});
    auto open = Crew({-2.0f, 0.2f}, 2, "Open");
    auto dead = Crew({-1.0f, 0}, 3, "Dead");
    dead->isDead = true;
    Begin();
    ASSERT_TRUE(monster->targetAction != nullptr);
    EXPECT_EQ(monster->targetAction.Get(), open->GetTransform());
    EXPECT_LT(monster->GetTransform()->LocalScale().x, 0);  // turned toward it
    ASSERT_TRUE(Until([&] { return open->isDead; }, 2));
    EXPECT_FALSE(walled->isDead);
    // After the strike it walks on and then runs for the figure it still detects.
    ASSERT_TRUE(Until([&] { return monster->isRun; }, 3));
    EXPECT_EQ(monster->targetPursue.Get(), walled->GetTransform());
    EXPECT_EQ(monster->Marker()->Position(), walled->GetTransform()->Position());
    EXPECT_FALSE(walled->isDead);
}

// A monster walking over a door switch stops, scans it, opens the door and walks on.
TEST_F(MonsterHuntTest, ScansADoorSwitchOnItsWayAndOpensTheDoor) {
    auto monster = Monster<BossSivvy>("BossSivvyAI", {-6, 0});
    auto door = Door({0, 0});
    Begin({{6, 0}});
    Aim(*monster, {6, 0});
    ASSERT_TRUE(Until([&] { return monster->isScan; }, 6));
    EXPECT_FALSE(monster->CanMove());
    EXPECT_EQ(monster->doorObj.Get(), door->GetGameObject());
    EXPECT_EQ(door->activations, 0);
    ASSERT_TRUE(Until([&] { return !monster->isScan; }, 3));
    EXPECT_EQ(door->activations, 1);
    EXPECT_TRUE(monster->CanMove());
    ASSERT_TRUE(Until([&] { return monster->GetTransform()->Position().x > 2; }, 4));
    EXPECT_EQ(door->activations, 1);
}

// Nobody around: it walks between roaming points, facing the way it goes.
TEST_F(MonsterHuntTest, RoamsBetweenFreeCellsFacingItsWay) {
    auto monster = Monster<BossQuilloBird>("BossQuilloBirdAI", {0, 0});
    Begin({{8, 0}});
    Aim(*monster, {8, 0});
    Seconds(1);
    EXPECT_TRUE(monster->isWalk);
    EXPECT_EQ(monster->stateAnim, STATE_ANIM_BOSS::WALK);
    EXPECT_GT(monster->GetTransform()->Position().x, 1);
    EXPECT_GT(monster->GetTransform()->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(monster->pathAgent->MaxSpeed(), monster->currentSpeed / 2.5f);
}
