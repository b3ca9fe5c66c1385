/*
 * Wins nights, or pushes the victory popup directly, and follows it from the camera's move through
 * the progress fill and the reward buttons to the payment and the way home. Most tests set remote
 * values first, then win, then wait for a button to show before they click it, since the popup
 * brings its parts up one after another. The profile's counters and purse are shared state that
 * the popup changes, so tests read them before a click and compare afterwards. The arrow slots and
 * the remote reward lists are also checked as plain functions, without a popup.
 */
#include <gtest/gtest.h>

#include "Night/Popups/ResultRewards.h"
#include "Presentation/World/CameraController.h"
#include "Presentation/Effects/RewardFlight.h"
#include "Night/Popups/WinPopupController.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "Home/Shop/NewSkinPopup.h"
#include "NightPopupFixture.h"
#include "Services/MoreGame/MoregameScrollController.h"

using namespace Night;
using GameTool::eUIName;

namespace {

// A missing button counts as not shown, and so does an active one under an inactive parent.
bool Shown(const engine::Ref<engine::Button>& b) { return b != nullptr && b->GetGameObject()->ActiveInHierarchy(); }

// The shops' new-skin popup as far as the victory popup meets it: shown, it closes and calls
// the victory popup back through its hook.
class NewSkinDouble : public GameTool::BaseUI {
public:
    // Shared by all instances, so it goes on counting after a popup closes; the test that reads it
    // sets it to zero first.
    static inline int shows = 0;
    // Closes itself 0.2 s after it is shown, so no click is needed. It pops before it calls the
    // hook, which puts the victory popup back in charge with nothing above it, and the hook is
    // tested first because it may be empty.
    void Init(const Args&) override {
        ++shows;
        Invoke("Close", 0.2f, [this] {
            Pop();
            if (GameTool::NewSkinPopup::activateVictoryButtons) GameTool::NewSkinPopup::activateVictoryButtons();
        });
    }
};

// Holds the two steps the tests share: winning a night until its popup is up, and placing the
// reward arrow at a known x.
class VictoryPopupTest : public NightPopupFixture {
protected:
    // The task night won: the popup 1.5 s later.
    engine::Ref<WinPopupController> Win() {
        Start(1);
        Seconds(1);
        // The win is reported directly instead of being played out. The 1.6 s that follow are just
        // past the popup's delay of 1.5 s.
        Game()->CheckWin(1, 5);
        Seconds(1.6);
        auto popup = Screen<WinPopupController>(eUIName::VictoryPopup);
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Holds the arrow over a slot and lets the watch read it.
    static void StopArrowAt(const engine::Ref<WinPopupController>& popup, float x) {
        // The sweep has to stop first, or it could carry the arrow away from the x given here.
        // Only x changes, and two frames pass before the caller reads the multiplier.
        popup->StopSlider();
        popup->arrowRect->SetAnchoredPosition({x, popup->arrowRect->AnchoredPosition().y});
        Pump(2);
    }
};

// The key night won: the camera leaves the player for the delivery point, whose win effect plays
// once, when the camera gets there, and the victory follows.
TEST_F(VictoryPopupTest, TheWonKeyNightPlaysTheDeliveryPointsWinEffectOnceTheCameraArrives) {
    Start(0);
    Seconds(1);
    auto point = LevelController::Instance()->targetKey;
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->vfx_winstartpoint, nullptr);
    auto camera = GameTool::CameraController::Instance();
    // The camera stops following and is put 3 units right of and above the start point, keeping
    // its depth. Without that distance it could arrive at once, and the check that the effect
    // waits would prove nothing.
    camera->ClearAllFollow();
    engine::Vector3 home = LevelController::Instance()->startPoint;
    camera->GetTransform()->SetPosition({home.x + 3, home.y + 3, camera->GetTransform()->Position().z});
    EXPECT_FALSE(point->vfx_winstartpoint->ActiveSelf());
    Game()->CheckWin(1, GameController::NightTarget());
    Pump(10);
    EXPECT_FALSE(point->vfx_winstartpoint->ActiveSelf());  // still on the way
    ASSERT_TRUE(Until([&] { return point->vfx_winstartpoint->ActiveSelf(); }, 3));
    engine::Vector3 at = camera->GetTransform()->Position();
    EXPECT_NEAR(at.x, home.x, 0.05);
    EXPECT_NEAR(at.y, home.y, 0.05);
    // Switched off by hand so that a second play would show: if anything turned the effect on
    // again before the popup, the last check would find it active.
    point->vfx_winstartpoint->SetActive(false);
    ASSERT_TRUE(Until([] { return Showing(eUIName::VictoryPopup); }, 3));
    EXPECT_FALSE(point->vfx_winstartpoint->ActiveSelf());  // played once
}

TEST_F(VictoryPopupTest, ThePopupCarriesTheOtherGamesListHiddenWhileNoIconHasArrived) {
    // The list is switched on remotely, so its staying hidden below comes from having no icons and
    // not from a disabled feature.
    Remote({{"GameRemote", {{"ShowMoregameVictory", true}}}});
    auto popup = Win();
    ASSERT_NE(popup, nullptr);
    auto list = popup->GetGameObject()->GetComponentInChildren<Tollvar::MoregameScrollController>(true);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->listMoregameScrollSlotControl.empty());
    EXPECT_FALSE(list->GetGameObject()->ActiveInHierarchy());  // no bare panel under the popup
}

// Confetti on every show; the sparkle when the progress fill ends and again when an ad button
// comes up (a fresh burst, not the remains of the first).
TEST_F(VictoryPopupTest, TheParticlesPlayOnShowAtTheEndOfTheFillAndWithTheAdButton) {
    auto popup = Win();
    ASSERT_NE(popup, nullptr);
    ASSERT_GE(popup->particleSystems.size(), 3u);
    // The first two systems are running as soon as the popup is shown; the third is the sparkle,
    // which stays idle until the fill ends.
    auto& systems = popup->particleSystems;
    EXPECT_TRUE(systems[0]->IsPlaying());
    EXPECT_TRUE(systems[1]->IsPlaying());
    EXPECT_FALSE(systems[2]->IsAlive());
    Pump(30);
    EXPECT_GT(systems[0]->ParticleCount(), 0);
    EXPECT_GT(systems[1]->ParticleCount(), 0);
    ASSERT_TRUE(Until([&] { return popup->skinCompleteProgress->ActiveInHierarchy(); }, 5));
    EXPECT_FALSE(systems[2]->IsAlive());
    ASSERT_TRUE(Until([&] { return systems[2]->ParticleCount() > 0; }, 2));
    // One victory out of three fills a third of the bar, and the sparkle has already started while
    // the reward button is still hidden.
    EXPECT_FLOAT_EQ(popup->skinCompleteFillProgress->GetFillAmount(), 1.f / 3);
    EXPECT_FALSE(Shown(popup->rewardCoinButton));
    ASSERT_TRUE(Until([&] { return Shown(popup->rewardCoinButton); }, 4));
    ASSERT_GT(systems[2]->ParticleCount(), 0);
    // Sparks left from the first burst would be older than 0.05 s by now, so young ages alone
    // prove that a new burst was fired.
    for (auto& spark : systems[2]->Particles()) EXPECT_LT(spark.age, 0.05f);
    Shot("VictoryPopupSparkle");
}

// Every badge of the popup (the bonus-diamond badge and the ad marks) keeps clear of every amount
// it shows, measured on the laid-out rectangles once the badge button has settled.
TEST_F(VictoryPopupTest, NoBadgeCoversAnAmount) {
    Remote({{"GameRemote", {{"DiamondGetInReward", 10}}}});
    Start(1);
    Seconds(1);
    Profile()->SetCountWinShowMoreDiamond(2);  // this show makes the third game end: the badge button
    Game()->CheckWin(1, 5);
    Seconds(1.6);
    auto popup = Screen<WinPopupController>(eUIName::VictoryPopup);
    ASSERT_NE(popup, nullptr);
    // The no-thanks button comes up after the reward button, so waiting for it gives the badge
    // button time to settle before anything is measured.
    ASSERT_TRUE(Until([&] { return Shown(popup->noThanksButton); }, 12));
    ASSERT_TRUE(Shown(popup->rewardCoinButtonWithDiamond));
    ASSERT_TRUE(popup->diamondGroup->ActiveInHierarchy());
    Shot("VictoryPopupBadge");
    std::vector<engine::Ref<engine::GameObject>> badges = {popup->diamondGroup};
    // Inactive children are collected too; the loop further down leaves out whatever is not on
    // screen.
    for (auto& rect : popup->GetGameObject()->GetComponentsInChildren<engine::RectTransform>(true))
        if (rect->GetGameObject()->Name() == "AdMark") badges.emplace_back(rect->GetGameObject());
    std::vector<engine::Ref<engine::Text>> amounts = {popup->valueRewardCoinText, popup->valueRewardCoinText2,
                                                      popup->valueCoinCollectedValueText,
                                                      popup->valueDiamondCollectedValueText, popup->progressValueText};
    // The amount on this button is reached through its child's name, so renaming that child breaks
    // the lookup.
    amounts.push_back(engine::UiNode(popup->rewardCoinButtonWithDiamond->GetGameObject()).Find("Value").Get<engine::Text>());
    for (auto& slot : popup->listTextSlotSlider) amounts.push_back(slot);
    // The diamond badge and at least two ad marks must be found. Otherwise a renamed mark would
    // drop out of the check unnoticed.
    ASSERT_GE(badges.size(), 3u);
    // The badge's own amount keeps clear of its icon.
    auto bonusIcon = popup->diamondGroup->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<engine::RectTransform>();
    EXPECT_FALSE(engine::UiPainter::WorldBounds(*bonusIcon).Overlaps(
        engine::UiPainter::WorldBounds(*popup->valueDiamondBonusText->GetRectTransform())));
    for (auto& badge : badges) {
        if (!badge->ActiveInHierarchy()) continue;
        engine::Rect b = engine::UiPainter::WorldBounds(*badge->GetComponent<engine::RectTransform>());
        // Each visible badge is tested against each visible amount. A null amount stops the test,
        // while a hidden one is passed over because it can't be covered.
        for (auto& amount : amounts) {
            ASSERT_NE(amount, nullptr);
            if (!amount->GetGameObject()->ActiveInHierarchy()) continue;
            engine::Rect a = engine::UiPainter::WorldBounds(*amount->GetRectTransform());
            EXPECT_FALSE(b.Overlaps(a)) << badge->Name() << " covers " << amount->GetGameObject()->Name() << " ("
                                        << amount->GetText() << ")";
        }
    }
}

TEST_F(VictoryPopupTest, TheArrowSlotsAndTheirEdges) {
    // Six limits bound five slots. A slot owns its left edge but not its right one: 239.9 is in
    // slot 3 and 240 already in slot 4. The outer right end belongs to no slot, so 400 keeps the
    // current one, 4 or 1, just as -401 keeps 2.
    std::vector<float> limits = {-400, -240, -80, 80, 240, 400};
    struct Case {
        float x;
        int current, slot;
    };
    for (Case c : {Case{-400, 3, 0}, Case{-240, 0, 1}, Case{0, 0, 2}, Case{239.9f, 0, 3}, Case{240, 0, 4},
                   Case{400, 4, 4}, Case{400, 1, 1}, Case{-401, 2, 2}})
        EXPECT_EQ(WinPopupController::SlotAt(limits, c.x, c.current), c.slot) << c.x;
}

TEST(ResultRewardsTest, RemoteListsAreReadWithinBoundsAndNeverBelowZero) {
    struct Case {
        std::vector<int> values;
        int index, fallback, expected;
    };
    // An index past the end takes the last entry (5 gives 120) and a negative one the first (-1
    // gives 100). An empty list gives the fallback, 7. Negative results become 0, whether they
    // come from the list (-5) or from the fallback (-2).
    const Case cases[] = {{{100, 120}, 1, 7, 120}, {{100, 120}, 5, 7, 120}, {{}, 0, 7, 7},
                          {{100}, -1, 7, 100},     {{-5}, 0, 7, 0},        {{}, 3, -2, 0}};
    for (const Case& c : cases) EXPECT_EQ(ResultRewards::Entry(c.values, c.index, c.fallback, "test"), c.expected);
    int done = 0;
    GameTool::RewardFlight::Gain(GameTool::ItemResourceType::Coin, 0, [&] { ++done; }, {});
    EXPECT_EQ(done, 1);  // nothing to fly: the completion at once
}

TEST_F(VictoryPopupTest, AVictoryWithNothingToPayStillClosesAndGoesHome) {
    // An empty coin list together with zero diamonds leaves nothing to fly, so closing must not
    // depend on a reward flight.
    Remote({{"GameRemote", {{"CoinWinMode", nlohmann::json::array()}, {"DiamondWinMode", 0}}}});
    auto popup = Win();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->valueCoin, 0);
    ASSERT_TRUE(Until([&] { return Shown(popup->noThanksButton); }, 12));
    ASSERT_EQ(Click("NoThanks"), "");
    FinishAd();
    ASSERT_TRUE(Until([] { return Scene() == "HomeScene"; }, 8));
}

TEST_F(VictoryPopupTest, TheRewardedAdMultipliesTheCoinsAndPaysTheBonusDiamonds) {
    // Night 1 takes the entry at index 1, which is 140 coins. With the arrow on x5 this makes 700.
    Remote({{"GameRemote", {{"BonusDiamondRewardAds", 3}, {"CoinWinMode", {100, 140}}, {"DiamondWinMode", 2}}}});
    auto popup = Win();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Profile()->CountGamePlay(), 1);
    EXPECT_EQ(popup->valueCoin, 140);
    EXPECT_EQ(popup->valueDiamond, 2 + Game()->DiamondValueIngame);
    ASSERT_TRUE(Until([&] { return Shown(popup->rewardCoinButton); }, 8));
    EXPECT_FALSE(Shown(popup->rewardCoinButtonWithDiamond));  // one game end counted so far
    StopArrowAt(popup, 0);                                     // the middle slot: x5
    EXPECT_EQ(popup->valueXCoin, 5);
    EXPECT_EQ(popup->valueRewardCoinText->GetText(), "700");
    // The purse is read before the click, so the checks below see only what this reward added.
    int coins = Profile()->Coin(), diamonds = Profile()->Diamond();
    ASSERT_EQ(Click("RewardCoin"), "");
    ASSERT_TRUE(FinishAd());
    EXPECT_TRUE(popup->isReward);
    EXPECT_EQ(Profile()->Coin(), coins + 700);
    // The multiplier applies to coins alone: the diamonds are the popup's own value plus the bonus
    // of 3.
    EXPECT_EQ(Profile()->Diamond(), diamonds + popup->valueDiamond + 3);
    EXPECT_EQ(Count("game_economy", "bonus_x2_reward_victory"), 1);
    // No interstitial after an earned ad: the flights end, then home.
    int interstitials = Count("ads", "request") - 1;
    ASSERT_TRUE(Until([] { return Scene() == "HomeScene"; }, 8));
    EXPECT_EQ(Count("ads", "request") - 1, interstitials);
}

TEST_F(VictoryPopupTest, APlainCollectPaysTheBaseRewardAndShowsAnInterstitial) {
    auto popup = Win();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Until([&] { return Shown(popup->rewardCoinButton); }, 8));
    EXPECT_FALSE(Shown(popup->noThanksButton));  // 3 s after the ad button
    ASSERT_TRUE(Until([&] { return Shown(popup->noThanksButton); }, 5));
    Shot("VictoryPopup");
    int coins = Profile()->Coin();
    ASSERT_EQ(Click("NoThanks"), "");
    Pump(2);
    // The coins are already in the purse two frames after the click, before the flight has ended;
    // the animation does not hold back the payment.
    EXPECT_EQ(Profile()->Coin(), coins + 100);
    EXPECT_FALSE(popup->isReward);
    // The flight ends, 0.5 s later the interstitial; the popup closes when it does.
    ASSERT_TRUE(Until([] { return engine::AdNetwork::Mobile().ShownAd() != nullptr; }, 5));
    EXPECT_EQ(engine::AdNetwork::Mobile().ShownAd()->Format(), engine::AdFormat::Interstitial);
    // The scene must not change while the ad is up; the move home comes only after it is finished.
    EXPECT_EQ(Scene(), "GamePlayMenu");
    ASSERT_TRUE(FinishAd());
    ASSERT_TRUE(Until([] { return Scene() == "HomeScene"; }, 8));
}

TEST_F(VictoryPopupTest, TheSkinProgressCyclesOverFourVictoriesWithTheNewSkinPopup) {
    engine::Templates::Register("Test/NewSkinPopup", [](engine::Transform* parent) {
        auto root = engine::ui::Group(parent, "NewSkinPopup");
        root.Add<NewSkinDouble>();
        return root.Handle();
    });
    NewSkinDouble::shows = 0;
    Start(1);
    Seconds(1);
    auto prefs = GameTool::CanvasPrefManager::Instance();
    prefs->DictUIPref[eUIName::NewSkinPopup] = "Test/NewSkinPopup";
    prefs->DictUISerialized["NewSkinPopup"] = {GameTool::eUIType::Popup, "Test/NewSkinPopup"};
    struct Step {
        int from, to, counter, newSkins;
    };
    // Each row holds the percent at the start and end of the fill, the stored counter afterwards,
    // and the new-skin popups shown so far. The third victory reaches 100, resets the counter to 0
    // and shows the popup; the fourth starts again at 0, and the total stays at 1.
    const Step steps[] = {{0, 33, 1, 0}, {33, 66, 2, 0}, {66, 100, 0, 1}, {0, 33, 1, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.to);
        auto popup = GameTool::CanvasManager::Instance()->Push(eUIName::VictoryPopup).As<WinPopupController>();
        ASSERT_NE(popup, nullptr);
        // -1 means that no percent has been seen yet. The first value read is kept as the start
        // and the highest as the end, while std::stoi ignores any sign after the digits, so "33%"
        // reads as 33.
        int first = -1, last = -1;
        bool revealed = Until([&] {
            if (popup->progressValueText->GetGameObject()->ActiveInHierarchy()) {
                int shown = std::stoi(popup->progressValueText->GetText());
                if (first < 0) first = shown;
                last = std::max(last, shown);
            }
            // Either button ends the wait, since the third show brings up the one with the diamond
            // badge instead of the plain one.
            return Shown(popup->rewardCoinButton) || Shown(popup->rewardCoinButtonWithDiamond);
        }, 10);
        EXPECT_TRUE(revealed);
        EXPECT_EQ(first, step.from);
        EXPECT_EQ(last, step.to);
        EXPECT_EQ(Profile()->ProgressSkinVictoryCurrentCount(), step.counter);
        EXPECT_EQ(NewSkinDouble::shows, step.newSkins);
        // Popped before the next push, so each round gets a show of its own and counts as one more
        // game end.
        popup->Pop();
        Pump(2);
    }
    // Four victory shows are four game ends: the third revealed the badge button and reset the count.
    EXPECT_EQ(Profile()->CountWinShowMoreDiamond(), 1);
    EXPECT_EQ(Profile()->CountGamePlay(), 4);
}

}  // namespace
