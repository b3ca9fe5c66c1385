/*
 * Checks the pet shop against the profile: which marks and buttons show, what a pet costs, and how
 * diamonds or a run of ads turn a previewed pet into the chosen one. A test opens the popup, taps
 * a cell found by its pet id, presses an unlock and then reads both the popup and the profile.
 * Tapping a locked pet changes only the preview, and the choice in the profile follows the unlock.
 * The id -1 stands for no pet and has a cell of its own, which takes effect at the tap.
 */
#include <gtest/gtest.h>

#include "Data/Profile/GameData.h"
#include "GameTool/Events/EventDispatcher.h"
#include "Home/Shop/ItemPetPopup.h"
#include "Home/Shop/PetPopup.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ShopFixture.h"

using namespace GameTool;

namespace {

// Default remote values: ads pets {0, 1, 2} needing {3, 4, 5} ads, diamond pets {3, 4, 5} on the
// ladder {30, 40, 60}.
class ShopPetTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        StartShop("PetPopup");
    }
    engine::Ref<PetPopup> Open() {
        auto popup = Show<PetPopup>(eUIName::PetPopup);
        Frames(30);
        return popup;
    }
    static engine::Ref<ItemPetPopup> Cell(const engine::Ref<PetPopup>& popup, int pet) {
        for (auto& cell : popup->itemPets)
            if (cell->idPet == pet) return cell;
        // Callers use the result directly, so the id they pass must be one that the shop lists.
        return {};
    }
};

TEST_F(ShopPetTest, WithNoPetChosenThePreviewIsEmptyAndNoButtonShows) {
    auto popup = Open();
    // Six pets from the two default lists, and the cell for no pet.
    ASSERT_EQ(popup->itemPets.size(), 7u);
    EXPECT_EQ(popup->selectedPet, -1);
    EXPECT_FALSE(Shown(popup->petShow));
    EXPECT_FALSE(Shown(popup->diamondButton));
    EXPECT_FALSE(Shown(popup->adsGetButton));
    auto none = Cell(popup, -1);
    EXPECT_TRUE(Shown(none->selected));
    EXPECT_FALSE(Shown(none->iconLock));
    // The "no pet" cell keeps its icon; every pet's thumbnail is its own figure.
    EXPECT_TRUE(Shown(none->icon->GetGameObject()));
    EXPECT_FALSE(Shown(none->figure->GetGameObject()));
    for (auto& cell : popup->itemPets) {
        if (cell->idPet < 0) continue;
        SCOPED_TRACE(cell->idPet);
        EXPECT_TRUE(Shown(cell->figure->GetGameObject()));
        EXPECT_FALSE(Shown(cell->icon->GetGameObject()));
        ASSERT_NE(cell->figure->Instance().DataAsset(), nullptr);
        EXPECT_EQ(cell->figure->Instance().DataAsset()->name,
                  profile->petResourceData.GetPetResourceInfo(cell->idPet)->mainSkeletonDataAsset);
    }
}

TEST_F(ShopPetTest, TheDiamondLadderClimbsWithTheDiamondPetsOwned) {
    struct Case {
        std::vector<int> owned;
        int price;
    };
    // The price is the ladder entry at the number of diamond pets owned, held at the last one:
    // with 3 and 4 owned the count is 2 and the price 60, and a third pet leaves it at 60. Pets 0
    // and 1 are paid with ads and do not move it.
    const Case cases[] = {{{}, 30}, {{3}, 40}, {{3, 4}, 60}, {{3, 4, 5}, 60}, {{0, 1}, 30}};
    for (const Case& c : cases) {
        // Resets the list to the no-pet entry, so that the pets of the previous case do not raise
        // the price.
        profile->Data.ListPetUnlocked = {-1};
        for (int id : c.owned) profile->UnlockPet(id);
        EXPECT_EQ(PetPopup::DiamondPrice(), c.price);
    }
}

TEST_F(ShopPetTest, APetBoughtWithDiamondsIsChosenAndTheNextCostsMore) {
    profile->SetCurrency(ItemResourceType::Diamond, 100);
    auto popup = Open();
    Cell(popup, 3)->SellectClick();
    EXPECT_EQ(popup->selectedPet, 3);
    EXPECT_TRUE(Shown(popup->petShow));
    EXPECT_EQ(popup->petDataAsset, "Pets/Pet_3");
    EXPECT_TRUE(Shown(popup->diamondButton));
    EXPECT_FALSE(Shown(popup->adsGetButton));
    EXPECT_EQ(popup->txtDiamondUnlock->GetText(), "30");
    EXPECT_EQ(profile->PetIdSelected(), -1);  // previewing chooses nothing
    popup->UnlockWithDiamond();
    EXPECT_EQ(profile->Diamond(), 70);
    EXPECT_TRUE(profile->CheckPetUnlock(3));
    EXPECT_EQ(profile->PetIdSelected(), 3);
    EXPECT_FALSE(Shown(popup->diamondButton));
    EXPECT_TRUE(Shown(Cell(popup, 3)->selected));
    EXPECT_FALSE(Shown(Cell(popup, -1)->selected));
    popup->UnlockWithDiamond();  // owned: nothing more to pay
    EXPECT_EQ(profile->Diamond(), 70);

    Cell(popup, 4)->SellectClick();
    EXPECT_EQ(popup->txtDiamondUnlock->GetText(), "40");
    // One diamond short of the price of 40: the purchase is refused whole, with neither the
    // balance nor the ownership changed.
    profile->SetCurrency(ItemResourceType::Diamond, 39);
    popup->UnlockWithDiamond();
    EXPECT_EQ(profile->Diamond(), 39);
    EXPECT_FALSE(profile->CheckPetUnlock(4));
    // The no-pet cell chooses no pet at once.
    Cell(popup, -1)->SellectClick();
    EXPECT_EQ(profile->PetIdSelected(), -1);
    EXPECT_FALSE(Shown(popup->petShow));
}

TEST_F(ShopPetTest, TheLastNeededAdUnlocksAndChoosesThePet) {
    auto popup = Open();
    Cell(popup, 1)->SellectClick();  // 4 ads
    EXPECT_TRUE(Shown(popup->adsGetButton));
    EXPECT_EQ(popup->progress.progressText->GetText(), "0/4");
    // Stops one ad short of the four: the text reads 3/4 and the pet is still locked, so the next
    // press alone must bring the unlock.
    for (int watched = 1; watched < 4; ++watched) {
        popup->UnlockWithAds();
        EXPECT_EQ(popup->progress.progressText->GetText(), std::to_string(watched) + "/4");
    }
    EXPECT_FALSE(profile->CheckPetUnlock(1));
    popup->UnlockWithAds();
    EXPECT_TRUE(profile->CheckPetUnlock(1));
    EXPECT_EQ(profile->PetIdSelected(), 1);
    EXPECT_FALSE(Shown(popup->adsGetButton));
    EXPECT_FALSE(popup->progress.Shown());
    // Shown again later: the chosen pet is previewed.
    popup->Pop();
    Frames(2);
    popup = Open();
    // The choice lives in the profile, so a newly opened shop starts on pet 1 instead of the empty
    // preview.
    EXPECT_EQ(popup->selectedPet, 1);
    EXPECT_EQ(popup->petDataAsset, "Pets/Pet_1");
}

TEST_F(ShopPetTest, ADestroyedShopLeavesNoListener) {
    auto popup = Open();
    // Seeing one listener first proves that the zero below comes from its removal, and not from a
    // shop that never registered.
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::PetClick), 1u);
    engine::Object::Destroy(popup->GetGameObject());
    Frames(2);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::PetClick), 0u);
}

}  // namespace
