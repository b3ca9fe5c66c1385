/*
 * Drives the popup that offers a new skin after a victory: which locked skin it picks, what an
 * earned or declined ad does to the profile, and when it hands control back to the victory screen.
 * The first fixture starts the shop with default remote values and counts the calls of a static
 * hook, while each test pushes the popup, lets frames pass and then presses its members. The
 * second fixture leaves the start to the test, so that the remote skin list can be replaced before
 * the launch.
 */
#include <gtest/gtest.h>

#include <set>

#include "Data/Profile/GameData.h"
#include "Home/Shop/NewSkinPopup.h"
#include "engine/services/ads/AdScript.h"
#include "engine/ui/Text.h"
#include "ShopFixture.h"

using namespace GameTool;

namespace {

class ShopNewSkinTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        StartShop("NewSkinPopup");
        NewSkinPopup::activateVictoryButtons = [this] { ++victoryButtons; };
    }
    void TearDown() override {
        // The hook is static and its lambda holds this fixture, so it is cleared before the
        // fixture goes; otherwise a popup closed later would call into a destroyed object.
        NewSkinPopup::activateVictoryButtons = nullptr;
        ShopFixture::TearDown();
    }
    // A victory that fills the skin bar: the popup pushed, shown a while.
    engine::Ref<NewSkinPopup> Victory() {
        auto popup = Show<NewSkinPopup>(eUIName::NewSkinPopup);
        Frames(20);
        return popup;
    }
    void CloseIt(const engine::Ref<NewSkinPopup>& popup) {
        popup->CloseButtonClick();
        Frames(90);  // the close animation, then 0.5 s
        ASSERT_FALSE(popup->GetGameObject()->ActiveSelf());
    }
    int victoryButtons = 0;
};

TEST_F(ShopNewSkinTest, EveryLockedSkinIsOfferedOnceBeforeAnyIsOfferedAgain) {
    for (int id = 0; id < 9; ++id) profile->UnlockSkin(id);  // 9, 10 and 11 locked
    std::set<int> offered;
    // Takes two of the three locked skins, which leaves exactly one for the close without an ad
    // below.
    for (int victory = 0; victory < 2; ++victory) {
        auto popup = Victory();
        int offer = popup->idSkin;
        EXPECT_TRUE(offer >= 9 && offer <= 11) << offer;
        EXPECT_TRUE(offered.insert(offer).second) << "offered twice: " << offer;
        EXPECT_TRUE(profile->IsSkinVictoryProgressDisplayed(offer));
        EXPECT_FALSE(Shown(popup->blockClickObj));
        // The editor's ads are earned at once, so the unlock and the selection can be read with no
        // frames in between.
        popup->GetAdsButtonClick();
        EXPECT_TRUE(profile->CheckSkinUnlock(offer));
        EXPECT_EQ(profile->SkinSelectedID(), offer);
        Frames(90);  // closed, then 0.5 s to the victory popup's buttons
        EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
        EXPECT_EQ(victoryButtons, victory + 1);
    }
    // The last one, closed without the ad: offered again at the next victory.
    auto popup = Victory();
    int last = popup->idSkin;
    EXPECT_FALSE(offered.count(last));
    CloseIt(popup);
    EXPECT_EQ(victoryButtons, 3);
    EXPECT_EQ(Victory()->idSkin, last);
    // Every locked skin already offered: the list starts over with a locked one.
    profile->UnlockSkin(last);
    // With the last skin owned and these two locked again, both locked skins still carry the mark
    // of an earlier offer.
    for (int id : offered) profile->LockSkin(id);
    popup = Victory();
    EXPECT_TRUE(offered.count(popup->idSkin)) << popup->idSkin;
    // Starting over drops the old marks: if 9 and 11 were offered before and 9 comes up now, 9 is
    // marked and 11 is not.
    for (int id : offered) EXPECT_EQ(profile->IsSkinVictoryProgressDisplayed(id), id == popup->idSkin);
}

TEST_F(ShopNewSkinTest, WithEverySkinOwnedTheDiamondGiftIsOffered) {
    for (int id = 0; id < 12; ++id) profile->UnlockSkin(id);
    int before = profile->Diamond();
    auto popup = Victory();
    // The id -1 means that no skin is on offer, and the item reward takes its place.
    EXPECT_EQ(popup->idSkin, -1);
    EXPECT_TRUE(Shown(popup->itemRewardObj));
    EXPECT_FALSE(Shown(popup->skinRewardObj));
    EXPECT_EQ(popup->valueItemText->GetText(), "+10");
    EXPECT_FALSE(Shown(popup->closeButton));
    Frames(170);  // 3 s: the close button
    EXPECT_TRUE(Shown(popup->closeButton));
    popup->GetAdsButtonClick();
    EXPECT_EQ(profile->Diamond(), before + 10);
    EXPECT_FALSE(Shown(popup->closeButton));
    // The limit of 300 frames turns a popup that stays open into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 300 && popup->GetGameObject()->ActiveSelf(); ++i) Frames(1);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());  // closed by the flight's end
    Frames(40);
    EXPECT_EQ(victoryButtons, 1);
}

TEST_F(ShopNewSkinTest, AFailedAdLeavesTheOfferOpen) {
    auto popup = Victory();
    int offer = popup->idSkin;
    DeclinedAd([&] { popup->GetAdsButtonClick(); },
               [&] {
                   EXPECT_TRUE(Shown(popup->blockClickObj));
                   EXPECT_FALSE(popup->getAdsButton->Interactable());
               });
    EXPECT_FALSE(Shown(popup->blockClickObj));
    EXPECT_TRUE(popup->getAdsButton->Interactable());
    EXPECT_FALSE(profile->CheckSkinUnlock(offer));
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
}

}  // namespace

namespace {

class ShopNewSkinRemoteTest : public ShopFixture {};

TEST_F(ShopNewSkinRemoteTest, ASkinTheTableDoesNotKnowIsNeverOffered) {
    engine::LogCapture log;
    // Skin 0 is owned from the start and 99 has no table row, so 9 is the only skin left to offer.
    StartShop("NewSkinPopup", eUIType::Popup, R"({"SkinConfig": {"ListTotalSkin": [0, 99, 9]}})");
    auto popup = Show<NewSkinPopup>(eUIName::NewSkinPopup);
    Frames(10);
    EXPECT_EQ(popup->idSkin, 9);
    EXPECT_TRUE(log.Contains("NewSkinPopup: skin 99 of SkinConfig.ListTotalSkin has no row in the skin table"));
    popup->GetAdsButtonClick();
    Frames(90);
    popup = Show<NewSkinPopup>(eUIName::NewSkinPopup);
    Frames(10);
    EXPECT_EQ(popup->idSkin, -1);  // only the unknown one is left: the diamond gift
    EXPECT_TRUE(Shown(popup->itemRewardObj));
}

}  // namespace
