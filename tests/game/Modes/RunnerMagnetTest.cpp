/*
 * Runs the level scene headless and watches the coin magnet through its collider, its range ring,
 * the coins it pulls and the state dump. A test builds a straight track, switches the magnet on
 * with CheckSkillAdded and lets frames pass until coins have been counted. The magnet has to be on
 * before the runner comes level with a coin, so the skill is added between Start and Play. The
 * last test carries the same magnet through a death and a revive.
 */
#include <gtest/gtest.h>

#include "GameTool/Events/EventDispatcherExtension.h"
#include "Night/Objects/Pickups/CoinIngameController.h"
#include "Modes/Runner/CharacterMagnetController.h"
#include "RunnerFixture.h"
#include "engine/core/Object.h"

using Modes::CharacterMagnetController;

namespace {

// The coin magnet of the runner, switched on by the booster taken before the level.
class RunnerMagnetTest : public RunnerFixture {
protected:
    static engine::Ref<CharacterMagnetController> Magnet() {
        return Runner()->GetGameObject()->GetComponentInChildren<CharacterMagnetController>(true);
    }
};

// The skill is added by a direct call while the level has not been started with Play, so the
// change from off to on shows without a single frame between the checks.
TEST_F(RunnerMagnetTest, OffUntilTheBoosterThenAtItsRangeWithTheRingScaledToHalfOfIt) {
    Start(Setup().Play(Straight(60)));
    auto magnet = Magnet();
    ASSERT_NE(magnet, nullptr);
    EXPECT_FALSE(magnet->isMagnetActivated);
    EXPECT_FALSE(magnet->circleCollider->Enabled());
    EXPECT_EQ(Dump()["magnet"], false);
    Flow()->CheckSkillAdded(GameTool::SkillNameType::Magnet);
    EXPECT_TRUE(magnet->isMagnetActivated);
    EXPECT_TRUE(magnet->circleCollider->Enabled());
    EXPECT_FLOAT_EQ(magnet->circleCollider->Radius(), 5);
    // The ring's scale is half the collider's radius while the magnet is on: a radius of 5 gives
    // 2.5. After the event below both fall to 0.1, so the halving does not hold for the off state.
    EXPECT_FLOAT_EQ(magnet->rangeDisplayMagnetParrent->LocalScale().x, 2.5f);
    EXPECT_EQ(Dump()["magnet"], true);
    GameTool::PostEvent(nullptr, GameTool::EventID::DeactiveMagnet);
    EXPECT_FALSE(magnet->circleCollider->Enabled());
    EXPECT_FLOAT_EQ(magnet->circleCollider->Radius(), 0.1f);
    EXPECT_FLOAT_EQ(magnet->rangeDisplayMagnetParrent->LocalScale().x, 0.1f);
}

// Coins high over the way: out of the runner's touch, within the pull radius or beyond it.
TEST_F(RunnerMagnetTest, CoinsWithinThePullRadiusFlyToTheRunnerAndCountOthersStayPut) {
    struct Case {
        float height;  // above the floor; the magnet's centre is 0.55 up
        bool magnet;
        int coins;
    };
    const Case cases[] = {
        {3.5f, true, 5},   // 2.95 from the centre: pulled
        {5.2f, true, 5},   // 4.65: still inside the radius of 5
        {6.2f, true, 0},   // 5.65: out of reach
        {3.5f, false, 0},  // no magnet: the runner never touches it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.height) + (c.magnet ? " with" : " without") + " the magnet");
        Start(Setup().Play(Straight(40, {}, {Item("coin", 20, c.height)})));
        if (c.magnet) Flow()->CheckSkillAdded(GameTool::SkillNameType::Magnet);
        Play();
        Seconds(4);
        EXPECT_EQ(Flow()->CoinCollect(), c.coins);
        // The framework calls SetUp before the body and TearDown after it. Tearing down first and
        // then setting up keeps those calls paired, and gives the next height a fresh scene with a
        // coin count of zero.
        TearDown();
        SetUp();
    }
}

TEST_F(RunnerMagnetTest, PullingCoinLightsTheRingAndFollowsUntilTakenWithinATenth) {
    Start(Setup().Play(Straight(40, {}, {Item("coin", 12, 3.5f)})));
    Flow()->CheckSkillAdded(GameTool::SkillNameType::Magnet);
    auto magnet = Magnet();
    Play();
    auto coins = engine::Object::FindObjectsOfType<Night::CoinIngameController>(true);
    ASSERT_EQ(coins.size(), 1u);
    auto coin = coins.front();
    // The loop stops at the frame in which the pull begins, or after 120 frames. The ASSERT after
    // it tells the two apart, so a coin that is never pulled fails here instead of hanging the
    // test.
    for (int i = 0; i < 120 && !coin->isFollow; ++i) Frames(1);
    ASSERT_TRUE(coin->isFollow);
    EXPECT_TRUE(magnet->isEffectMagnetRunning);
    EXPECT_FALSE(coin->shadowFakeObj->ActiveSelf());
    // The distance is taken from the magnet and not from a fixed point, and only its shrinking is
    // checked, so the test does not depend on the speed of the pull.
    float before = (coin->GetTransform()->Position() - magnet->GetTransform()->Position()).Magnitude();
    Frames(2);
    float after = (coin->GetTransform()->Position() - magnet->GetTransform()->Position()).Magnitude();
    EXPECT_LT(after, before);
    for (int i = 0; i < 120 && !coin->collected; ++i) Frames(1);
    EXPECT_TRUE(coin->collected);
    EXPECT_EQ(Flow()->CoinCollect(), 5);
    Seconds(1.1f);  // the effect ends at its first tick with no coin since
    EXPECT_FALSE(magnet->isEffectMagnetRunning);
}

TEST_F(RunnerMagnetTest, MagnetTakenBeforeTheLevelStaysOnThroughADeathAndTheReviveToTheFinish) {
    Start(Setup().Play(Straight(40, {}, {Item("coin", 30, 3.5f)})));
    Flow()->CheckSkillAdded(GameTool::SkillNameType::Magnet);
    Play();
    Seconds(0.5f);
    // Half a second of running leaves the coin at 30 still far ahead. It can then be collected
    // only after the revive, which is what the final count of 5 relies on.
    Runner()->Dead(Modes::RunModeDeadType::Knife);
    Seconds(2.5f);
    GameTool::CanvasManager::Instance()->Pop(GameTool::eUIName::RevivePopup);
    Flow()->Revive();
    Seconds(4.5f);
    ASSERT_EQ(Flow()->typeGamePlayStatus, Modes::TypeGamePlayStatus::Playing);
    EXPECT_TRUE(Magnet()->isMagnetActivated);
    for (int i = 0; i < 60 * 10 && Flow()->typeGamePlayStatus == Modes::TypeGamePlayStatus::Playing; ++i) Frames(1);
    EXPECT_EQ(Flow()->typeGamePlayStatus, Modes::TypeGamePlayStatus::Victory);
    EXPECT_TRUE(Magnet()->isMagnetActivated);
    EXPECT_EQ(Flow()->CoinCollect(), 5);  // the coin past the death was pulled in too
}

}  // namespace
