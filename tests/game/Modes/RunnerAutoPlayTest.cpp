#include <gtest/gtest.h>

#include "Modes/Runner/RunModeAutoPlayer.h"
#include "RunnerFixture.h"

using Modes::TypeGamePlayStatus;

namespace {

// Every shipped level can be finished by a player that only presses the two buttons: a level
// the automatic player cannot finish is a content fault.
class RunnerAutoPlayTest : public RunnerFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RunnerAutoPlayTest, TheAutomaticPlayerFinishesTheLevel) {
    int number = GetParam();
    Start(Setup().Saved(number - 1).Chaser("RunModeBoss/Sivvy"));
    ASSERT_EQ(Level()->levelNumber, number);
    auto player = engine::GameObject::Create("AutoPlayer")->AddComponent<Modes::RunModeAutoPlayer>();
    for (int i = 0; i < 60 * 90; ++i) {
        Frames(1);
        auto status = Flow()->typeGamePlayStatus;
        if (status == TypeGamePlayStatus::Victory || status == TypeGamePlayStatus::Lose) break;
    }
    EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Victory)
        << "level " << number << " stopped at " << Dump()["progress"] << " of the way, the runner at map x "
        << -Level()->mapMoveTrans->LocalPosition().x << " after " << player->presses.size() << " presses";
    EXPECT_GT(Flow()->CoinCollect(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, RunnerAutoPlayTest, ::testing::Range(1, 30));

}  // namespace
