#include <gtest/gtest.h>

#include "Home/Shop/ItemPetPopup.h"
#include "Home/Shop/ItemSkinShop.h"
#include "Home/Shop/PetPopup.h"
#include "Home/Shop/ShopFigure.h"
#include "Home/Shop/SkinPopup.h"
#include "Presentation/Rig/CharacterAnimState.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/Rig/PetAnimState.h"
#include "ShopFixture.h"
#include "engine/core/GameObject.h"
#include "engine/rig/SkeletonGraphic.h"
#include "support/UiRects.h"

using namespace GameTool;

namespace {

// The shops' preview figures stay inside their stage in every pose they play: the idle and each
// dance of the crew figure in the skins previewed (the first and last of every page), the pets'
// idles.
class ShopFigureTest : public ShopFixture {
protected:
    static UiRect Stage(const engine::Ref<ShopPopup>& popup) {
        auto* stage = popup->GetTransform()->Find("Content/Stage");
        EXPECT_NE(stage, nullptr);
        return stage ? UiRect::Of(*stage->GetGameObject()->GetRectTransform()) : UiRect{};
    }
    // Plays the animation for a second, looking at the figure every few frames; the first pose
    // that leaves the stage is reported.
    void Holds(const std::string& what, const engine::Ref<engine::SkeletonGraphic>& figure, const std::string& animation,
               const UiRect& stage) {
        ASSERT_NE(figure, nullptr);
        MixSkinManager::Instance()->SetAnimation(figure, animation, true, 1, nullptr);
        for (int i = 0; i < 20; ++i) {
            Frames(3);
            UiRect drawn = UiRect::Drawn(*figure);
            if (drawn.Inside(stage)) continue;
            report += what + " " + animation + ": drawn " + Box(drawn) + " leaves the stage " + Box(stage) + "\n";
            return;
        }
    }
    // Every pose of the crew figure in a shop: the idle and the shop's dances.
    void AllPoses(const std::string& what, const engine::Ref<engine::SkeletonGraphic>& figure, const UiRect& stage) {
        Holds(what, figure, CharacterAnimState::Idle, stage);
        for (const char* dance : ShopFigure::Dances) Holds(what, figure, dance, stage);
    }
    static std::string Box(const UiRect& r) {
        return "(" + std::to_string(int(r.x0)) + "," + std::to_string(int(r.y0)) + ")-(" + std::to_string(int(r.x1)) + "," +
               std::to_string(int(r.y1)) + ")";
    }
    std::string report;
};

TEST_F(ShopFigureTest, TheSkinShopsFigureStaysOnItsStageInEverySkinOfEveryPage) {
    StartShop("SkinPopup");
    auto popup = Show<SkinPopup>(eUIName::SkinPopup);
    Frames(30);
    UiRect stage = Stage(popup);
    // The figure is measured as drawn: a crew figure some 360 units tall.
    UiRect body = UiRect::Drawn(*popup->figure.skeleton);
    ASSERT_GT(body.y1 - body.y0, 300);
    const std::vector<engine::Ref<ItemSkinShop>>* pages[] = {&popup->itemSkinRamdomPage0, &popup->itemSkinRamdomPage1,
                                                             &popup->itemSkinRamdomPage2};
    for (int page = 0; page < 3; ++page) {
        popup->OpenTabClick(page);
        Frames(10);
        ASSERT_FALSE(pages[page]->empty());
        for (const auto& cell : {pages[page]->front(), pages[page]->back()}) {
            cell->SellectClick();
            Frames(2);
            AllPoses("page " + std::to_string(page) + " skin " + std::to_string(cell->idSkin), popup->figure.skeleton, stage);
        }
    }
    EXPECT_TRUE(report.empty()) << report;
}

TEST_F(ShopFigureTest, ThePetShopsFigureAndEveryPetStayOnTheirStage) {
    StartShop("PetPopup");
    auto popup = Show<PetPopup>(eUIName::PetPopup);
    Frames(30);
    UiRect stage = Stage(popup);
    ASSERT_GT(stage.x1 - stage.x0, 100);
    AllPoses("the worn skin", popup->figure.skeleton, stage);
    int pets = 0;
    for (const auto& cell : popup->itemPets) {
        if (cell->idPet < 0) continue;
        popup->OnSkinclick(cell->idPet);
        Frames(2);
        ASSERT_TRUE(popup->petShow->ActiveSelf());
        for (const char* idle : {PetAnimState::Idle, PetAnimState::IdleSmile})
            Holds("pet " + std::to_string(cell->idPet), popup->pet, idle, stage);
        ++pets;
    }
    EXPECT_EQ(pets, 6);
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
