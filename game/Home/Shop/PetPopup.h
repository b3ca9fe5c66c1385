#pragma once
#include <string>
#include <vector>

#include "GameTool/Singleton.h"
#include "Home/Shop/ShopPopup.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace GameTool {

class ItemPetPopup;

// The pet shop ("PetPopup"): the worn skin's figure beside the previewed pet, and a grid of pet
// cells: the no-pet cell, the ads pets (a number of rewarded ads each) and the diamond pets (a
// price that climbs with the diamond pets owned). Tapping an owned cell chooses that pet.
class PetPopup : public Singleton<PetPopup, ShopPopup> {
public:
    engine::Ref<engine::SkeletonGraphic> pet;
    std::string petDataAsset;
    engine::Ref<engine::GameObject> petShow;
    int diamondUnlockPet = 3;
    std::vector<engine::Ref<ItemPetPopup>> itemPets;
    engine::Ref<engine::Button> diamondButton;
    int selectedPet = 0;
    engine::Ref<engine::Text> txtDiamondUnlock;

    void Init(const Args& args) override;
    void OpenTabClick();
    void OnSkinclick(int id);
    void CheckBtn(int id);
    void GetDiamondUnlock();
    void UnlockWithDiamond();
    void UnlockWithAds();
    void CoinAdsClick();

    // The needed ads of a pet (PetConfig.ListProgressUnlock, last entry for a short list).
    static int NeededAds(int petId);
    // The diamond price from the ladder and the diamond pets owned (-1 counts as owned).
    static int DiamondPrice();

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoopPet(const std::string& animation);
};

}  // namespace GameTool
