#include <gtest/gtest.h>

#include "Modes/Runner/RunModeAutoPlayer.h"
#include "Modes/Runner/RunModeLevelData.h"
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

// The same player blind to the hazards (it still clears the walls and bars) loses every level
// that holds one, and the state dump names the hazard that ended the run.
class RunnerBlindAutoPlayTest : public RunnerAutoPlayTest {};

TEST_P(RunnerBlindAutoPlayTest, APlayerBlindToTheHazardsLosesToOne) {
    int number = GetParam();
    auto data = Modes::RunModeLevelData::Load(number);
    ASSERT_TRUE(data.has_value());
    Start(Setup().Saved(number - 1).Chaser("RunModeBoss/Sivvy"));
    auto player = engine::GameObject::Create("AutoPlayer")->AddComponent<Modes::RunModeAutoPlayer>();
    player->readHazards = false;
    for (int i = 0; i < 60 * 90; ++i) {
        Frames(1);
        auto status = Flow()->typeGamePlayStatus;
        if (status == TypeGamePlayStatus::Victory || status == TypeGamePlayStatus::Lose) break;
    }
    if (data->hazards.empty()) {
        EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Victory) << "level " << number;
        return;
    }
    EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Lose) << "level " << number;
    std::string killer = Dump()["killedBy"];
    bool placed = false;
    for (const auto& h : data->hazards) placed = placed || h.kind == killer;
    EXPECT_TRUE(placed) << "level " << number << " lost to \"" << killer << "\"";
}

INSTANTIATE_TEST_SUITE_P(Levels, RunnerBlindAutoPlayTest, ::testing::Range(1, 30));

}  // namespace
