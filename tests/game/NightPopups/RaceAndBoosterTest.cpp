#include <gtest/gtest.h>

#include "Night/Hud/RankSlot.h"
#include "Night/Popups/BoosterItemShopController.h"
#include "Night/Popups/RankVictoryController.h"
#include "Night/Popups/ShopBoosterPopup.h"
#include "Night/Popups/WinModeRunTopDownPopup.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "NightPopupFixture.h"

using namespace Night;
using GameTool::eUIName;

namespace {

class RaceAndBoosterTest : public NightPopupFixture {
protected:
    // The race won with the player at `rank` (as the HUD ranked it) and `coins` picked up.
    engine::Ref<WinModeRunTopDownPopup> WinRace(int rank, int coins) {
        Start(3);
        Seconds(1);
        if (rank == 1) Hud()->UpgradeRanking(0, 1);
        else Hud()->rankPlayer->currentRank = rank;
        for (auto& row : Hud()->listRanking)
            if (row->id_player == 0) row->currentRank = rank;
        Game()->coinValue = coins;
        Game()->CheckWin(1, 1);
        Seconds(1.6);
        auto popup = Screen<WinModeRunTopDownPopup>(eUIName::WinModeRunTopDownPopup);
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t != nullptr ? t->GetText() : ""; }
};

TEST_F(RaceAndBoosterTest, FirstPlacePaysItsCoinsPlusThePickedUpOnesInOneClosingFlight) {
    Remote({{"ModeRunTopDown", {{"ListTypeReward", {0, 0, 0, 1, 1}}, {"ListValueReward", {500, 300, 200, 20, 10}}}}});
    auto popup = WinRace(1, 12);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->listRankVictory[0]->rankTxt), "#1");
    EXPECT_EQ(Text(popup->listRankVictory[0]->rewardCoinTxt), "512");
    EXPECT_EQ(Text(popup->listRankVictory.back()->rankTxt), "#1");  // the player's own row, wherever the HUD moved it
    EXPECT_EQ(Text(popup->listRankVictory.back()->nameTxt), Profile()->PlayerName());
    EXPECT_EQ(Text(popup->listRankVictory.back()->rewardCoinTxt), "512");
    EXPECT_EQ(popup->Coins(), 512);
    EXPECT_EQ(popup->Diamonds(), 0);
    int coins = Profile()->Coin(), diamonds = Profile()->Diamond();
    Seconds(3.1);
    Shot("WinModeRunTopDownPopup");
    ASSERT_EQ(Click("NoThanks"), "");
    Pump(2);
    EXPECT_EQ(Profile()->Coin(), coins + 512);
    EXPECT_EQ(Profile()->Diamond(), diamonds);
    EXPECT_EQ(Count("game_economy", "victory_popup"), 2);  // the diamond earn of 0 too
    EXPECT_TRUE(FinishAd());                                // the interstitial after the closing flight
    ASSERT_TRUE(Until([] { return Scene() == "HomeScene"; }, 8));
}

TEST_F(RaceAndBoosterTest, ALowPlaceBeyondTheRemoteListPaysItsLastEntryAndTheAdDoublesTheDiamonds) {
    Remote({{"ModeRunTopDown", {{"ListTypeReward", {0, 0, 0, 1, 1}}, {"ListValueReward", {500, 300, 200, 20, 10}}}}});
    auto popup = WinRace(15, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->playerRank, 14);
    EXPECT_TRUE(popup->rank5To10->ActiveSelf());
    EXPECT_FALSE(popup->rank4->ActiveSelf());
    EXPECT_EQ(popup->typeReward, 1);
    EXPECT_EQ(popup->Diamonds(), 10);
    // Every row shows a racer: a place nobody holds is filled from the row at that position.
    for (auto& row : popup->listRankVictory) EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
    int diamonds = Profile()->Diamond();
    ASSERT_EQ(Click("X2Reward"), "");
    ASSERT_TRUE(FinishAd());
    EXPECT_EQ(Profile()->Diamond(), diamonds + 20);
    // The diamond flight closes it, without an interstitial after the earned ad.
    bool sawAd = false;
    ASSERT_TRUE(Until([&] {
        sawAd = sawAd || engine::AdNetwork::Mobile().ShownAd() != nullptr;
        return Scene() == "HomeScene";
    }, 8));
    EXPECT_FALSE(sawAd);
}

TEST_F(RaceAndBoosterTest, APlaceNobodyHoldsIsFilledFromTheRowAtItsPosition) {
    auto popup = WinRace(2, 0);
    ASSERT_NE(popup, nullptr);
    // Ranks 1, 3, 3 (rank 2 missing), the player last at 3.
    std::vector<engine::Ref<RankSlot>> ranking;
    for (auto [id, rank, name] : {std::tuple{4, 1, "A"}, std::tuple{5, 3, "B"}, std::tuple{0, 3, "Me"}}) {
        auto slot = engine::GameObject::Create("Slot")->AddComponent<RankSlot>();
        slot->id_player = id;
        slot->currentRank = rank;
        slot->currentName = name;
        ranking.push_back(slot);
    }
    popup->InitRank(ranking);
    EXPECT_EQ(popup->playerRank, 2);
    EXPECT_EQ(Text(popup->listRankVictory[0]->nameTxt), "A");
    EXPECT_EQ(Text(popup->listRankVictory[1]->nameTxt), "B");   // place 2 from the row at position 1
    EXPECT_EQ(Text(popup->listRankVictory[2]->nameTxt), "Me");  // place 3: the last holder
    for (size_t i = 3; i + 1 < popup->listRankVictory.size(); ++i)
        EXPECT_FALSE(popup->listRankVictory[i]->GetGameObject()->ActiveSelf()) << i;  // no racer there
    EXPECT_EQ(Text(popup->listRankVictory.back()->nameTxt), "Me");
}

// The authored race pays every place it can be finished at (the player and fourteen crew-mates),
// each in a currency the popup knows, and each more than the place below it: the diamond places
// above the coin places, the amounts falling place by place within each.
TEST_F(RaceAndBoosterTest, TheAuthoredRacePaysItsPlacesInOrder) {
    engine::LogCapture log;
    auto popup = WinRace(1, 0);
    ASSERT_NE(popup, nullptr);
    auto rewards = Tollvar::FirebaseService::FirebaseRemote::Instance()->GetModeRunTopDown();
    ASSERT_NE(rewards, nullptr);
    constexpr int kPlaces = 15;
    EXPECT_EQ(rewards->ListTypeReward.size(), size_t(kPlaces));
    EXPECT_EQ(rewards->ListValueReward.size(), size_t(kPlaces));
    std::vector<std::pair<int, int>> pays;  // diamonds, coins
    for (int place = 1; place <= kPlaces; ++place) {
        auto slot = engine::GameObject::Create("Slot")->AddComponent<RankSlot>();
        slot->id_player = 0;
        slot->currentRank = place;
        popup->InitRank({slot});
        EXPECT_EQ(popup->playerRank, place - 1);
        pays.emplace_back(popup->Diamonds(), popup->Coins());
    }
    EXPECT_GT(pays.front().first, 0) << "first place pays diamonds";
    EXPECT_GT(pays.back().second, 0) << "the last place still pays";
    for (size_t i = 0; i < pays.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i + 1));
        EXPECT_TRUE((pays[i].first > 0) != (pays[i].second > 0)) << "one currency per place";
        if (i + 1 < pays.size()) {
            EXPECT_GT(pays[i], pays[i + 1]);
        }
    }
    EXPECT_FALSE(log.Contains("neither coins nor diamonds"));
    EXPECT_FALSE(log.Contains("ModeRunTopDown.ListTypeReward has no entry"));
    EXPECT_FALSE(log.Contains("ModeRunTopDown.ListValueReward has no entry"));
}

TEST_F(RaceAndBoosterTest, AReplayedNightOpensTheBoostersAndStartsAtFiftyPlusTheBoostersSeconds) {
    Start(1, 2);
    Seconds(1);
    auto popup = Screen<ShopBoosterPopup>(eUIName::SkillPopup);
    ASSERT_NE(popup, nullptr);
    Shot("SkillPopup");
    EXPECT_FALSE(Game()->startGame);
    auto cell = popup->listItem[0];
    ASSERT_EQ(cell->itemInfo, GameTool::SkillNameType::MoreTime);
    EXPECT_EQ(Text(cell->valueItemText), "+15s");
    ASSERT_EQ(Click("Cell0/Try"), "");
    Pump(2);
    cell->TryButtonClick();  // a double tap: no second ad, no second skill
    EXPECT_EQ(Count("ads", "request"), 1);
    ASSERT_TRUE(FinishAd());
    EXPECT_EQ(GameController::listSkillAdded.size(), 1u);
    EXPECT_FALSE(cell->tryButton->GetGameObject()->ActiveSelf());
    ASSERT_EQ(Click("SkillPopup/Content/Close"), "");
    Seconds(0.5);
    EXPECT_TRUE(Game()->startGame);
    EXPECT_EQ(Hud()->currentTimeCountdown, 65);
    EXPECT_TRUE(Hud()->boosterShopButton->GetGameObject()->ActiveSelf());  // flown in: one booster taken
    // Reopened from the HUD: the won cell stays won and closing starts nothing again.
    Seconds(1.2);
    Hud()->BoosterShopButtonClick();
    Seconds(0.5);
    EXPECT_FALSE(cell->tryButton->GetGameObject()->ActiveSelf());
    float left = Hud()->currentTimeCountdown;
    ASSERT_EQ(Click("SkillPopup/Content/Close"), "");
    Seconds(0.5);
    EXPECT_NEAR(Hud()->currentTimeCountdown, left, 1);  // running on, not started over
}

}  // namespace
