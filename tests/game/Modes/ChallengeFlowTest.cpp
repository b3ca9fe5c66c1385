/*
 * Follows a challenge chain from the reels to its prize: the popup draws the modes and takes the
 * price, a won mode opens a progress popup that leads to the next one, and the last win pays
 * coins, diamonds and a gift. A test either opens the challenge popup at home or puts a chain
 * straight into the static fields of GameController and wins one mode from there. The purse and
 * the remote price and prize are set before the scene that uses them is loaded. The progress popup
 * gets one more pump after it appears, because its start prepares the state that is read next.
 */
#include <gtest/gtest.h>

#include <set>

#include "ChallengeFixture.h"
#include "Modes/Challenge/ChallengeModeSlotItemController.h"
#include "Modes/Challenge/ChallengeModeWinDisplayItemController.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "Modes/Runner/RunModeGameManager.h"
#include "engine/ui/Button.h"

using GameTool::eUIName;
using Modes::ChallengeChain;
using Modes::WinChallengeModePopup;
using Night::GameController;
using Reward = Modes::WinChallengeModePopup::RewardState;

namespace {

class ChallengeFlowTest : public ChallengeFixture {};

// Counts the parents too: a button that is active inside a hidden panel is not shown, and neither
// is a null one.
bool Shown(const engine::Ref<engine::Button>& b) { return b != nullptr && b->GetGameObject()->ActiveInHierarchy(); }

TEST_F(ChallengeFlowTest, TheReelsDrawDistinctModesThenThePlayButtonPaysOnceAndStartsTheFirst) {
    // Twelve diamonds cover the price of 5 twice, so a second charge would really go through and
    // leave 2 instead of 7.
    Purse(0, 12);
    auto popup = OpenChallenge();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->playButton));
    auto drawn = popup->listIdModePlay;
    ASSERT_EQ(drawn.size(), 3u);
    // A set drops duplicates, so its size stays 3 only if the three modes differ.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_NE(drawn[i], 1) << "never the task night";
        EXPECT_TRUE(popup->listChallengeModeSlotItemControl[i]->isScrollDone());
    }
    auto data = Profile();
    int night = drawn[0];
    // The play count and the event count are taken before the press, so the checks below see only
    // what the press changed.
    int plays = data->GetLevelPlayInfoData(night)->playCount;
    int firstPlay = Prefixed("Lv_Start_");
    popup->PlayButtonClick();
    popup->PlayButtonClick();  // a second press pays nothing more
    EXPECT_EQ(data->Diamond(), 12 - kPrice);
    EXPECT_EQ(Economy("spend", "challenge_popup"), 1);
    EXPECT_TRUE(ChallengeChain::IsRunning());
    EXPECT_EQ(GameController::listIdModeChallenge, drawn);
    EXPECT_EQ(ChallengeChain::Index(), 0);
    EXPECT_EQ(data->CurrentNight(), night);
    EXPECT_EQ(data->GetLevelPlayInfoData(night)->playCount, plays + 1);
    EXPECT_EQ(Prefixed("Lv_Start_"), firstPlay) << "the chain sends no first-play event";
    // The chain owns its copy: a new draw on the popup leaves it alone.
    popup->listIdModePlay.clear();
    EXPECT_EQ(GameController::listIdModeChallenge, drawn);
}

TEST_F(ChallengeFlowTest, ShortOfDiamondsTheNoticeOpensAndTheDrawStays) {
    // One diamond short of the price, the closest case that must still be refused.
    Purse(0, kPrice - 1);
    auto popup = OpenChallenge();
    ASSERT_NE(popup, nullptr);
    auto drawn = popup->listIdModePlay;
    popup->PlayButtonClick();
    Seconds(0.2);
    EXPECT_TRUE(Showing(eUIName::NotEnoughCoinPopup));
    EXPECT_FALSE(ChallengeChain::IsRunning());
    EXPECT_EQ(Profile()->Diamond(), kPrice - 1);
    EXPECT_EQ(popup->listIdModePlay, drawn);
    EXPECT_EQ(Economy("spend", "challenge_popup"), 0);
}

TEST_F(ChallengeFlowTest, ANegativeRemotePriceIsFreeAndCreditsNothing) {
    // Replaces the record written by SetUp, and has to come before the popup opens and reads the
    // price.
    Prize(-4, kCoins, kDiamonds);
    Purse(0, 3);
    auto popup = OpenChallenge();
    ASSERT_NE(popup, nullptr);
    // The price of -4 is raised to 0 and its label hidden. Spent as it stands, it would turn the 3
    // diamonds into 7.
    EXPECT_EQ(popup->diamondSpendChallenge, 0);
    EXPECT_FALSE(popup->diamondValueGroupObj->ActiveSelf());
    popup->PlayButtonClick();
    EXPECT_TRUE(ChallengeChain::IsRunning());
    EXPECT_EQ(Profile()->Diamond(), 3);
    EXPECT_EQ(Economy("spend", "challenge_popup"), 0);
}

TEST_F(ChallengeFlowTest, AWonNightShowsTheProgressAndANoFillAdStillLeadsToTheNextMode) {
    Ads(false, false);
    Chain({0, 4, 3}, 0);
    auto popup = WinKeyNight();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Showing(eUIName::VictoryPopup));
    EXPECT_EQ(Profile()->GetLevelPlayInfoData(0)->victoryCount, 0) << "a chain's win leaves the statistics";
    // The place in the chain of the mode just won, not the id of that mode.
    EXPECT_EQ(popup->previousModeChallenge, 0);
    // The next button stays hidden until the progress has played, so it is awaited below.
    EXPECT_FALSE(Shown(popup->nextButton));
    ASSERT_TRUE(Until([&] { return Shown(popup->nextButton); }, 5));
    EXPECT_FALSE(Shown(popup->homeButton));
    EXPECT_TRUE(popup->listChallengeModeWinItemDisplay[0]->tickImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->listChallengeModeWinItemDisplay[1]->tickImage->GetGameObject()->ActiveSelf());
    // After the first win the bar has grown to the first mode's milestone.
    EXPECT_NEAR(popup->fillImage->GetRectTransform()->SizeDelta().x, popup->listMinestoneXModeDisplay[0], 0.5f);
    EXPECT_EQ(popup->rewardState, Reward::None);
    int runnerPlays = Profile()->GetLevelPlayInfoData(4)->playCount;
    popup->NextButtonClick();
    popup->NextButtonClick();  // one press only: a second close would skip a mode
    ASSERT_TRUE(Until([] { return Scene() == "RunModeScene"; }, 6));
    // One step on from index 0, to mode 4. Had both presses counted, the index would be 2 and the
    // runner skipped.
    EXPECT_EQ(ChallengeChain::Index(), 1);
    EXPECT_EQ(Profile()->CurrentNight(), 4);
    EXPECT_EQ(Profile()->GetLevelPlayInfoData(4)->playCount, runnerPlays + 1);
    EXPECT_EQ(Count("game_end"), 1);
}

TEST_F(ChallengeFlowTest, AWonRunInTheChainShowsTheProgressAndKeepsTheRunnersLevel) {
    Chain({3, 4, 0}, 1);
    // Mode 4 stands at index 1 of the chain, so the saved night has to name it too before the run
    // scene loads.
    WritePlain(GameTool::eData::CurrentNight, "{\"value\":4}");
    ASSERT_TRUE(engine::SceneManager::LoadScene("RunModeScene"));
    Seconds(0.5);
    int level = Profile()->CurrentLevelRunMode();
    // Wins the run directly; what matters here is where a win leads inside a chain, not the
    // running.
    Modes::RunModeGameManager::Instance()->Victory();
    ASSERT_TRUE(Until([] { return Showing(eUIName::VictoryChallengePopup); }, 8));
    Pump(1);
    EXPECT_FALSE(Showing(eUIName::VictoryPopup));
    auto popup = Screen<WinChallengeModePopup>(eUIName::VictoryChallengePopup);
    EXPECT_EQ(popup->previousModeChallenge, 1);
    // The first mode shows its tick at once, the bar starts at its milestone.
    EXPECT_TRUE(popup->listChallengeModeWinItemDisplay[0]->tickImage->GetGameObject()->ActiveSelf());
    // Enough time for the bar to move and the next button to appear.
    Seconds(3.5);
    EXPECT_TRUE(Shown(popup->nextButton));
    EXPECT_EQ(Profile()->CurrentLevelRunMode(), level);
    EXPECT_EQ(Profile()->GetLevelPlayInfoData(4)->victoryCount, 0);
}

TEST_F(ChallengeFlowTest, AChainShorterThanThePicturesShowsOnlyItsOwnAndEndsOnItsLastWin) {
    // Index 1 is the last of two modes, so this win ends the chain although the popup has three
    // pictures.
    Chain({4, 0}, 1);
    auto popup = WinKeyNight();
    ASSERT_NE(popup, nullptr);
    auto& items = popup->listChallengeModeWinItemDisplay;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(items[2]->GetGameObject()->ActiveSelf()) << "no picture beyond the chain";
    EXPECT_EQ(popup->rewardState, Reward::Earned) << "the second of two is the last";
    ASSERT_TRUE(Until([&] { return Shown(popup->homeButton); }, 5));
    EXPECT_FALSE(Shown(popup->nextButton));
}

// The last mode won: the gift opens on the prize, paid once whichever way the popup is left.
struct LastWay {
    const char* name;
    bool claim;        // the claim button first
    double homeAfter;  // seconds after the popup shows that Home is pressed
};

// Runs the same prize test once for each way of leaving the popup, so their totals have to agree.
class ChallengePrizeTest : public ChallengeFixture, public ::testing::WithParamInterface<LastWay> {};

TEST_P(ChallengePrizeTest, TheWholeChainsPrizeIsPaidOnce) {
    // Starting above zero shows that the prize is added to the purse: 10 + 300 coins and 2 + 7
    // diamonds.
    Purse(10, 2);
    Chain({3, 4, 0}, 2);
    auto popup = WinKeyNight();
    ASSERT_NE(popup, nullptr);
    auto data = Profile();
    EXPECT_EQ(popup->rewardState, Reward::Earned);
    ASSERT_EQ(popup->gift, WinChallengeModePopup::GiftKind::Skin);
    // The skin is chosen as soon as the popup starts but stays locked until the panel opens or the
    // popup is left.
    int skin = popup->giftId;
    EXPECT_FALSE(data->CheckSkinUnlock(skin));
    const LastWay& way = GetParam();
    if (way.claim) {
        ASSERT_TRUE(Until([&] { return popup->rewardState == Reward::Shown; }, 5));
        EXPECT_TRUE(data->CheckSkinUnlock(skin)) << "unlocked and worn when the panel opens";
        EXPECT_EQ(data->SkinSelectedID(), skin);
        // Opening the panel gives only the skin; the coins wait for the claim or for leaving.
        EXPECT_EQ(data->Coin(), 10);
        Seconds(0.8);
        Shot("popup_VictoryChallengePopup_prize");
        popup->ClaimRewardButtonClick();
        popup->ClaimRewardButtonClick();
    }
    Seconds(way.homeAfter);
    popup->HomeButtonClick();
    EXPECT_TRUE(FinishAd()) << "the interstitial before home";
    ASSERT_TRUE(Until([] { return Scene() == "HomeScene"; }, 8));
    Seconds(1);
    // Home pays whatever is still owed. After a claim that is nothing, and before the gift opens
    // it is the whole prize.
    EXPECT_EQ(data->Coin(), 10 + kCoins);
    EXPECT_EQ(data->Diamond(), 2 + kDiamonds);
    EXPECT_TRUE(data->CheckSkinUnlock(skin));
    EXPECT_EQ(data->SkinSelectedID(), skin);
    // One event for the coins and one for the diamonds; a second payout would make it four.
    EXPECT_EQ(Economy("earn", "victory_challenge_popup"), 2);
    EXPECT_EQ(Count("game_skin"), 2);
    EXPECT_FALSE(ChallengeChain::IsRunning());
}

// The times decide the state Home finds: 0.2 s is before the gift opens, 3.2 s is with the panel
// open but unclaimed, and the first way leaves 0.5 s after its claim.
INSTANTIATE_TEST_SUITE_P(Ways, ChallengePrizeTest,
                         ::testing::Values(LastWay{"ClaimThenHome", true, 0.5}, LastWay{"HomeBeforeTheGiftOpens", false, 0.2},
                                           LastWay{"HomeWhileThePanelShows", false, 3.2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeFlowTest, WithEverySkinOwnedTheGiftIsAPetThenNothing) {
    Prize(kPrice, 0, kDiamonds);
    Chain({3, 4, 0}, 2);
    // Done step by step instead of through WinKeyNight, because the skins have to be unlocked
    // after the night starts and before the win, when the gift is chosen.
    Start(0, 2);
    UntilRemoteRead();
    Seconds(0.5);
    auto data = Profile();
    for (int id : data->ListIdSkinLock()) data->UnlockSkin(id);
    Game()->CheckWin(1, GameController::NightTarget());
    ASSERT_TRUE(Until([] { return Showing(eUIName::VictoryChallengePopup); }, 8));
    Pump(1);
    auto popup = Screen<WinChallengeModePopup>(eUIName::VictoryChallengePopup);
    ASSERT_EQ(popup->gift, WinChallengeModePopup::GiftKind::Pet);
    int pet = popup->giftId;
    ASSERT_TRUE(Until([&] { return popup->rewardState == Reward::Shown; }, 5));
    EXPECT_TRUE(data->CheckPetUnlock(pet));
    EXPECT_EQ(data->PetIdSelected(), pet);
    EXPECT_FALSE(popup->coinReward->ActiveSelf()) << "a prize of 0 coins shows no row";
    popup->ClaimRewardButtonClick();
    // Only the diamonds leave an event here.
    EXPECT_EQ(Economy("earn", "victory_challenge_popup"), 1) << "0 coins credit and track nothing";

    // With the pets owned too there is no gift: coins and diamonds alone.
    for (int id : data->ListIdPetDiamondLock()) data->UnlockPet(id);
    // Chooses again on the same popup, now with no locked skin or pet left, and has to replace the
    // earlier pet with no gift and id -1.
    popup->ChooseGift();
    EXPECT_EQ(popup->gift, WinChallengeModePopup::GiftKind::None);
    EXPECT_EQ(popup->giftId, -1);
}

}  // namespace
