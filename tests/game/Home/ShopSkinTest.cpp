/*
 * Checks the skin shop from its price and progress rules up to its tabs, cells, random rolls and
 * ads. Page 0 unlocks skins with ads, page 1 rolls for diamonds and page 2 rolls for coins. A test
 * prepares the profile, opens the popup, presses its members and compares the popup with the
 * profile. A roll gives its skin inside the click, and charges there too when more than one skin
 * can be won; the walk over the cells needs frames afterwards. The last fixture replaces the
 * remote lists before the launch to cover repeated, unknown and empty entries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/rig/Skeleton.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/rig/Skin.h"

#include <algorithm>

#include "Data/Profile/GameData.h"
#include "GameTool/Events/EventDispatcher.h"
#include "Home/Shop/ItemSkinShop.h"
#include "Home/Shop/ShopRules.h"
#include "Home/Shop/SkinPopup.h"
#include "Presentation/Effects/ScrollSnapRect2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/ads/AdScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ShopFixture.h"
#include "engine/ui/Text.h"
#include "support/UiRects.h"

using namespace GameTool;

namespace {

class ShopSkinTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        StartShop("SkinPopup");
    }
    engine::Ref<SkinPopup> Open() {
        auto popup = Show<SkinPopup>(eUIName::SkinPopup);
        Frames(30);
        return popup;
    }
    // Runs a roll to its end (the blocker down).
    void FinishRoll(const engine::Ref<SkinPopup>& popup) {
        // At most 600 frames, so a roll that never ends fails the check below instead of hanging
        // the test.
        for (int i = 0; i < 600 && popup->Rolling(); ++i) Frames(1);
        ASSERT_FALSE(popup->Rolling());
    }
    std::vector<int> Unlocked() const { return profile->Data.ListSkinUnlockedID; }
};

// A plain TEST without the shop fixture, because the rules are called directly and need no running
// game.
TEST(ShopRules, RemoteListsAreBoundsCheckedAndProgressNeverDividesByZero) {
    engine::LogCapture log;
    struct Case {
        std::vector<int> list;
        int index;
        int expected;
    };
    // An index past the end takes the last entry, so index 5 of three prices gives 300. An empty
    // list and a negative index give the fallback, here -9 because no list contains it. Those two
    // cases also log a line each, which is the count of 2 checked below; taking the last entry
    // logs nothing of the kind.
    const Case cases[] = {{{100, 200, 300}, 0, 100}, {{100, 200, 300}, 2, 300}, {{100, 200, 300}, 5, 300},
                          {{7}, 3, 7},               {{}, 0, -9},             {{1, 2}, -1, -9}};
    for (const Case& c : cases) EXPECT_EQ(ShopRules::At(c.list, c.index, -9, "list"), c.expected);
    EXPECT_EQ(log.CountContaining("Shop: list has no entry"), 2);
    EXPECT_EQ(ShopRules::ProgressFill(2, 5), 0.4f);
    // A need of zero or less counts as fulfilled and gives a full bar, which also keeps the
    // division away from zero.
    EXPECT_EQ(ShopRules::ProgressFill(1, 0), 1.f);
    EXPECT_EQ(ShopRules::ProgressFill(1, -3), 1.f);
    EXPECT_EQ(ShopRules::ProgressText(2, 5), "2/5");
    // A whole number prints without a decimal point, and a fraction keeps only the digits it
    // needs.
    EXPECT_EQ(ShopRules::ProgressText(2.5f, 5), "2.5/5");
}

// Default remote values: coin ladder {500, 1000, 1500} over page list {9, 10, 11}; diamond
// ladder {20, 30, 40, 50} over {5, 6, 7, 8}.
TEST_F(ShopSkinTest, PricesClimbTheLaddersWithTheSkinsOwnedOnTheirPage) {
    struct Case {
        std::vector<int> owned;
        int coin, diamond;
    };
    // Only skins on a page's own list move its price. With 5, 6, 1 and 2 owned, two belong to the
    // diamond page, so its price is the third entry, 40, while the coin price stays at 500. With
    // 9, 10 and 11 owned the count of 3 is past the end of the coin ladder, and the price holds at
    // 1500.
    const Case cases[] = {{{}, 500, 20},
                          {{9}, 1000, 20},
                          {{9, 10}, 1500, 20},
                          {{9, 10, 11}, 1500, 20},
                          {{5, 6, 1, 2}, 500, 40},
                          {{5, 6, 7, 8}, 500, 50}};
    for (const Case& c : cases) {
        // Locks every skin but 0 first, so that no case inherits the skins of the one before.
        for (int id = 1; id < 12; ++id) profile->LockSkin(id);
        for (int id : c.owned) profile->UnlockSkin(id);
        // Both prices are static and follow the profile, so no popup has to be open.
        EXPECT_EQ(SkinPopup::CoinPrice(), c.coin);
        EXPECT_EQ(SkinPopup::DiamondPrice(), c.diamond);
    }
}

TEST_F(ShopSkinTest, CellsShowLockedOwnedWornAndPreviewedStates) {
    profile->UnlockSkin(9);
    profile->UnlockSkin(10);
    profile->SetSkinSelectedID(9);
    auto popup = Open();
    ASSERT_EQ(popup->itemSkinRamdomPage2.size(), 3u);
    popup->OpenTabClick(2);
    struct Case {
        int skin;
        bool lock, worn, cursor, frame;
        const char* background;
    };
    // Skin 9 is owned and worn, 10 only owned, 11 locked. The cursor marks the previewed cell,
    // which is the worn one when the shop opens, and on this page the frame marks a cell that is
    // still locked.
    const Case cases[] = {{9, false, true, true, false, "Shop/CellOwned"},
                          {10, false, false, false, false, "Shop/CellOwned"},
                          {11, true, false, false, true, "Shop/Cell"}};
    for (size_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.skin);
        auto cell = popup->itemSkinRamdomPage2[i];
        EXPECT_EQ(cell->idSkin, c.skin);
        EXPECT_EQ(Shown(cell->iconLock), c.lock);
        EXPECT_EQ(Shown(cell->selected), c.worn);
        EXPECT_EQ(Shown(cell->iconSelected), c.worn);
        EXPECT_EQ(Shown(cell->selet), c.cursor);
        EXPECT_EQ(Shown(cell->frame->GetGameObject()), c.frame);
        EXPECT_EQ(cell->bgIcon->SpriteName(), c.background);
        // The thumbnail is the figure the preview shows, in that skin.
        EXPECT_TRUE(Shown(cell->figure->GetGameObject()));
        EXPECT_FALSE(Shown(cell->icon->GetGameObject()));
        // These two checks stop the test before the line that follows them reads through the
        // pointers.
        ASSERT_NE(cell->figure->GetSkeleton(), nullptr);
        ASSERT_NE(cell->figure->GetSkeleton()->GetSkin(), nullptr);
        EXPECT_EQ(cell->figure->GetSkeleton()->GetSkin()->Name(), "Char/B" + std::to_string(c.skin));
    }
    EXPECT_TRUE(Shown(popup->randomButton));
    // Two of the page's three skins are owned, so the third price of the ladder shows.
    EXPECT_EQ(popup->txtrandom->GetText(), "1500");
    // Tapping an owned cell wears it; a locked one is only previewed.
    popup->itemSkinRamdomPage2[1]->SellectClick();
    EXPECT_EQ(profile->SkinSelectedID(), 10);
    EXPECT_TRUE(Shown(popup->itemSkinRamdomPage2[1]->selected));
    EXPECT_FALSE(Shown(popup->itemSkinRamdomPage2[0]->selected));
    popup->itemSkinRamdomPage2[2]->SellectClick();
    EXPECT_EQ(profile->SkinSelectedID(), 10);
    EXPECT_EQ(popup->selectedSkin, 11);
    EXPECT_TRUE(Shown(popup->itemSkinRamdomPage2[2]->selet));
    // The ads page: skin 0 previewed and owned (no ad button), its locked cells carry the ad mark.
    popup->OpenTabClick(0);
    // Opening a tab moves the preview: skin 11 was previewed on the coin page, and now it is skin
    // 0.
    EXPECT_EQ(popup->selectedSkin, 0);
    EXPECT_FALSE(Shown(popup->adsGetButton));
    EXPECT_FALSE(Shown(popup->randomButton));
    EXPECT_TRUE(Shown(popup->itemSkinRamdomPage0[0]->adMark));
    EXPECT_FALSE(Shown(popup->itemSkinRamdomPage0[0]->frame->GetGameObject()));
}

TEST_F(ShopSkinTest, ThePagerSwitchesTheTabAndItsMark) {
    auto popup = Open();
    ASSERT_EQ(popup->tab, 0);
    popup->pager->LerpToPage(1);  // a drag that settles on the next page
    // Read before any frame has run: the pager reports the new page at the call, not at the end of
    // its movement.
    EXPECT_EQ(popup->tab, 1);
    EXPECT_EQ(popup->selectedSkin, 5);
    EXPECT_TRUE(Shown(popup->randomDiamondButton));
    EXPECT_FALSE(Shown(popup->adsGetButton));
    // The mark is the second child of each tab's dot, so this depends on the order of the children
    // in the screen's layout.
    auto mark = [&](int i) { return popup->pager->pageDots[size_t(i)]->GetTransform()->GetChild(1)->GetGameObject(); };
    EXPECT_TRUE(Shown(mark(1)));
    EXPECT_FALSE(Shown(mark(0)));
    // Lets the movement run on, to show that settling does not switch the tab back.
    Frames(60);
    EXPECT_EQ(popup->tab, 1);
}

// A tab reads the same whichever page shows: its name, chosen or not, is drawn at one size and
// stays inside the tab's rounded edge; only the fill changes.
TEST_F(ShopSkinTest, TabNamesKeepOneSizeInsideTheirTabsInBothStates) {
    constexpr float kEdge = 16;  // canvas units of the tab kept clear at each side
    auto popup = Open();
    std::set<int> sizes;
    // Faults are gathered as text and checked once at the end, so one run names each tab that
    // fails.
    std::string faults;
    for (int page = 0; page < 3; ++page) {
        popup->pager->LerpToPage(page);
        // Going through all three pages shows each page's tab both chosen and not chosen, and the
        // sizes from both states go into the same set.
        popup->pager->SetDots(page);
        Frames(2);
        for (auto& dot : popup->pager->pageDots) {
            UiRect tab = UiRect::Of(*dot->GetRectTransform());
            for (auto& text : dot->GetComponentsInChildren<engine::Text>(false)) {
                UiRect block = UiRect::OfText(*text);
                // Rounded to whole units, so tiny differences from scaling do not count as a
                // second size.
                sizes.insert(int(std::lround(text->DrawnFontSize())));
                // Only the sides are narrowed: a tab from 100 to 300 leaves the text 116 to 284,
                // with the full height.
                UiRect inner{tab.x0 + kEdge, tab.y0, tab.x1 - kEdge, tab.y1};
                if (!block.Inside(inner) || text->Overflows())
                    faults += dot->Name() + " \"" + text->GetText() + "\" " + std::to_string(int(block.x0)) + ".." +
                              std::to_string(int(block.x1)) + " in a tab " + std::to_string(int(tab.x0)) + ".." +
                              std::to_string(int(tab.x1)) + "\n";
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_EQ(sizes.size(), 1u) << "tab names drawn at " << sizes.size() << " sizes";
}

TEST_F(ShopSkinTest, ARollOverSeveralSkinsChargesOnceAndCommitsTheSkinAtTheCharge) {
    profile->SetCurrency(ItemResourceType::Coin, 5000);
    auto popup = Open();
    popup->OpenTabClick(2);
    popup->RandomClick();
    // The first step ran inside the click: paid and given before the walk starts.
    EXPECT_EQ(profile->Coin(), 4500);
    EXPECT_TRUE(popup->Rolling());
    int won = profile->SkinSelectedID();
    EXPECT_TRUE(won == 9 || won == 10 || won == 11) << won;
    EXPECT_TRUE(profile->CheckSkinUnlock(won));
    popup->RandomClick();  // behind the blocker: nothing
    FinishRoll(popup);
    // A second charge at the raised price of 1000 would have left 3500.
    EXPECT_EQ(profile->Coin(), 4500);
    // Two turns over the three candidates, then up to the target.
    auto at = std::find_if(popup->skinCanRandom.begin(), popup->skinCanRandom.end(),
                           [won](auto& c) { return c->idSkin == won; });
    ASSERT_NE(at, popup->skinCanRandom.end());
    // Two turns over three cells make 6 steps. A win on the first candidate ends there with 6, and
    // one on the third adds its index 2 and ends with 8.
    EXPECT_EQ(popup->pulseCount, 6 + int(at - popup->skinCanRandom.begin()));
    // One coin skin is owned now, so the price has climbed to the second entry of the ladder.
    EXPECT_EQ(popup->coinRandom, 1000);
    EXPECT_EQ(popup->txtrandom->GetText(), "1000");
    auto cell = *at;
    EXPECT_FALSE(Shown(cell->iconLock));
    EXPECT_TRUE(Shown(cell->selected));
}

TEST_F(ShopSkinTest, TheLastLockedSkinOfAPageIsGivenWithoutCharge) {
    profile->SetCurrency(ItemResourceType::Diamond, 100);
    // Leaves skin 8 as the only candidate of the diamond page.
    for (int id : {5, 6, 7}) profile->UnlockSkin(id);
    auto popup = Open();
    popup->OpenTabClick(1);
    // The button still shows the price for three owned skins, although this roll will not take it.
    EXPECT_EQ(popup->txtDiamondRandom->GetText(), "50");
    popup->RandomDiamondClick();
    EXPECT_TRUE(profile->CheckSkinUnlock(8));
    EXPECT_EQ(profile->SkinSelectedID(), 8);
    FinishRoll(popup);
    EXPECT_EQ(profile->Diamond(), 100);
    // With a single candidate there is nothing to walk over, so no cell pulses.
    EXPECT_EQ(popup->pulseCount, 0);
    EXPECT_FALSE(Shown(popup->randomDiamondButton));  // nothing left to roll on the page
}

TEST_F(ShopSkinTest, NotEnoughCoinsChargesNothing) {
    // One coin short of the first price, 500.
    profile->SetCurrency(ItemResourceType::Coin, 499);
    auto popup = Open();
    popup->OpenTabClick(2);
    popup->RandomClick();
    EXPECT_FALSE(popup->Rolling());
    EXPECT_EQ(profile->Coin(), 499);
    // A fresh profile owns skin 0 alone, and the refused roll adds nothing to it.
    EXPECT_EQ(Unlocked(), std::vector<int>{0});
}

TEST_F(ShopSkinTest, AdsUnlockASkinStepByStepAndTheButtonWaitsForEachAnswer) {
    auto popup = Open();
    popup->OpenTabClick(0);
    auto cell = popup->itemSkinRamdomPage0[0];  // skin 1: 3 ads
    cell->SellectClick();
    EXPECT_TRUE(Shown(popup->adsGetButton));
    EXPECT_TRUE(popup->progress.Shown());
    EXPECT_EQ(popup->progress.progressText->GetText(), "0/3");
    popup->OpenTabClick(2);  // the bar stays with the ads page
    EXPECT_FALSE(popup->progress.Shown());
    popup->OpenTabClick(0);
    // Opening the tab put the preview back on the page's first choice, so skin 1 has to be tapped
    // again before its ads can be watched.
    cell->SellectClick();
    // Stops at two of the three ads, so that the declined ad falls on the step that would have
    // unlocked the skin.
    for (int watched = 1; watched <= 2; ++watched) {
        popup->UnlockWithAds();
        EXPECT_EQ(popup->progress.progressText->GetText(), std::to_string(watched) + "/3");
        // The count is kept in the profile as well, not only in the text of the bar.
        EXPECT_EQ(profile->GetSkinAdsProgressData(1)->currentProgress, watched);
        EXPECT_FALSE(profile->CheckSkinUnlock(1));
    }
    // An ad without an answer yet keeps the button disabled; a failed one changes nothing.
    DeclinedAd([&] { popup->UnlockWithAds(); }, [&] { EXPECT_FALSE(popup->adsGetButton->Interactable()); });
    EXPECT_TRUE(popup->adsGetButton->Interactable());
    EXPECT_EQ(profile->GetSkinAdsProgressData(1)->currentProgress, 2);
    // The third earned ad completes the count: the skin is unlocked and worn in the same step, and
    // both the button and the bar go away.
    popup->UnlockWithAds();
    EXPECT_TRUE(profile->CheckSkinUnlock(1));
    EXPECT_EQ(profile->SkinSelectedID(), 1);
    EXPECT_FALSE(Shown(popup->adsGetButton));
    EXPECT_FALSE(popup->progress.Shown());
    EXPECT_TRUE(Shown(cell->selected));
}

TEST_F(ShopSkinTest, ADestroyedShopLeavesNoListener) {
    auto popup = Open();
    // One listener while the shop lives, so that the zero after its destruction is known to come
    // from the removal.
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::SkinClick), 1u);
    engine::Object::Destroy(popup->GetGameObject());
    Frames(2);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::SkinClick), 0u);
}

// Starts no shop of its own accord, because the test has to pass its remote values to the start.
class ShopShortListTest : public ShopFixture {};

// A remote page list that repeats a skin, and a skin without a table row, and no needed ads.
TEST_F(ShopShortListTest, RepeatedCellsCountOnceInARollAndUnknownSkinsAreHidden) {
    // Capturing begins before the start, so messages from the launch and from the popup are both
    // seen.
    engine::LogCapture log;
    StartShop("SkinPopup", eUIType::Popup,
              R"({"SkinConfig": {"ListTotalSkin": [0, 1, 9, 10], "ListSkinRandompage1": [1, 99],
                  "ListSkinRandompage2": [5], "ListSkinRandompage3": [9, 10, 10], "ListPirceRandom": [300],
                  "ListPriceRandomDiamond": [], "SkinProgress": [0, 0], "DiamondUnlockSkin": 5}})");
    profile->SetCurrency(ItemResourceType::Coin, 1000);
    profile->UnlockSkin(9);
    auto popup = Show<SkinPopup>(eUIName::SkinPopup);
    Frames(30);
    // The unknown skin keeps its place in the page's list as an invalid, hidden cell, so the
    // indices still match the remote list.
    EXPECT_FALSE(popup->itemSkinRamdomPage0[1]->IsValid());
    EXPECT_FALSE(Shown(popup->itemSkinRamdomPage0[1]->GetGameObject()));
    EXPECT_TRUE(log.Contains("Shop: skin 99 of SkinConfig.ListSkinRandompage1 has no row in the skin table"));
    EXPECT_EQ(popup->diamondRandom, 3);  // an empty ladder: the default, logged
    EXPECT_TRUE(log.Contains("Shop: SkinConfig.ListPriceRandomDiamond has no entry"));
    popup->OpenTabClick(2);
    popup->RandomClick();
    // Skin 9 is owned and the two cells of skin 10 count as one candidate, so this is a roll for
    // the last skin and costs nothing. Counted twice, it would have charged 300 and left 700
    // coins.
    EXPECT_TRUE(profile->CheckSkinUnlock(10));
    for (int i = 0; i < 60 && popup->Rolling(); ++i) Frames(1);
    EXPECT_EQ(profile->Coin(), 1000);
    // A skin that needs no ads shows a full bar.
    popup->OpenTabClick(0);
    popup->OnSkinclick(1);
    EXPECT_EQ(popup->progress.progressText->GetText(), "0/0");
    // With a need of 0 the fill follows the rule for an empty need and is full, although the text
    // reads 0/0.
    EXPECT_EQ(popup->progress.progressValueFillImage->GetFillAmount(), 1.f);
}

}  // namespace
