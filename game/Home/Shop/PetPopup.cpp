/*
 * Runs the pet shop: a grid of cells, a preview beside the figure, and purchases by diamonds or by
 * a count of ads. A tap on a cell arrives as a PetClick event, and OnSkinclick stores the id in
 * selectedPet and refreshes cells, progress bar, buttons and preview from it. Both purchase paths
 * act on selectedPet, book their changes in one wallet decision and then call OnSkinclick again to
 * show the outcome. Ownership, the chosen pet and ad progress live in GameData, while prices and
 * lists come from the remote config.
 */
#include "Home/Shop/PetPopup.h"

#include <algorithm>

#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "Home/Shop/ItemPetPopup.h"
#include "Home/Shop/ShopRewards.h"
#include "Home/Shop/ShopRules.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/Rig/PetAnimState.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

using Tollvar::Analytics::AnalyticMap;
using Tollvar::Analytics::TrackingManager;
using Tollvar::FirebaseService::FirebaseRemote;
using Tollvar::FirebaseService::PetConfig;
using namespace Tollvar::Analytics::AnalyticID;

namespace {

std::shared_ptr<const PetConfig> Config() {
    // Callers use the result without a null check, so the fallback is a default config instead of
    // a null pointer.
    if (FirebaseRemote::IsInstanceValid()) return FirebaseRemote::Instance()->GetPetConfig();
    return std::make_shared<const PetConfig>();
}

// Also passed to CountOwned as its test, so the price counts ownership the same way as the buttons
// do.
bool Owned(int id) { return GameData::IsInstanceValid() && GameData::Instance()->CheckPetUnlock(id); }

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button != nullptr) button->GetGameObject()->SetActive(shown);
}

void TrackPet(int id, GameSkinState state, LocationTracking place) {
    if (TrackingManager::IsInstanceValid()) TrackingManager::Instance()->TrackGameSkin("Pet", id, state, place);
}

void Shot(eSoundName sound) {
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(sound);
}

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

// The list is indexed by the pet's id, not by its position among the ads cells.
int PetPopup::NeededAds(int petId) { return ShopRules::At(Config()->ListProgressUnlock, petId, 1, "PetConfig.ListProgressUnlock"); }

int PetPopup::DiamondPrice() {
    // Holding the config in a local keeps both lists from the same object while the price is
    // worked out.
    auto config = Config();
    return ShopRules::LadderPrice(config->ListDiamondUnlock, ShopRules::CountOwned(config->ListSkinUnlockWithDiamond, Owned), 3,
                                  "PetConfig.ListDiamondUnlock");
}

// ---- layout ----

void PetPopup::RegisterTemplate() {
    PopupDef def;
    def.contentSize = {1000, 1820};
    BasePopup::RegisterTemplate<PetPopup>("Screens/PetPopup", def);
}

void PetPopup::BuildContent(engine::UiNode content) {
    namespace ui = engine::ui;
    using engine::Color;
    using engine::UiAnchors;
    engine::Ref<PetPopup> self(this);
    AddTitle(content, "PETS");
    KeepClearOfBanner(content);
    diamondText = AddBalance(content, "Diamonds", "Icons/Diamond", 0);

    auto stage = AddStage(content, 540, 700, {-170, 90}, 360);
    // The pet follows the figure: when the figure starts to idle or dance, the pet changes to its
    // matching loop.
    figure.onIdleStart = [self] {
        if (self != nullptr) self->LoopPet(PetAnimState::Idle);
    };
    figure.onDanceStart = [self] {
        if (self != nullptr) self->LoopPet(PetAnimState::IdleSmile);
        Shot(eSoundName::Wee);
    };
    auto petNode = ui::Group(stage, "PetShow").Anchor(UiAnchors::Bottom()).Size({10, 10}).At({210, 90});
    pet = petNode.Add<engine::SkeletonGraphic>("Pets/Pet_0");
    pet->SetUnitScale(360);
    petShow = petNode.Handle();

    progress.Build(content, 720, {0, 40});

    // No pet, the ads pets, the diamond pets: four to a row.
    auto config = Config();
    // Ads pets take their places first and diamond pets get what remains of seven; with the no-pet
    // cell that makes at most eight, two full rows. Five ads pets and four diamond pets give 5 and
    // 2, so the last two diamond pets get no cell.
    int ads = std::clamp(int(config->ListSkinProgress.size()), 0, 7);
    int diamonds = std::clamp(int(config->ListSkinUnlockWithDiamond.size()), 0, 7 - ads);
    std::vector<std::pair<int, int>> cells = {{0, 0}};
    for (int k = 0; k < ads; ++k) cells.push_back({1, k});
    for (int k = 0; k < diamonds; ++k) cells.push_back({2, k});
    auto grid = ui::Group(content, "Cells").Anchor(UiAnchors::Center()).Size({1000, 600}).At({0, -360});
    for (size_t i = 0; i < cells.size(); ++i) {
        // The column is i % 4 and the row i / 4. Cell 5 falls in column 1 of row 1, at x = -360 +
        // 240 = -120 and y = 140 - 285 = -145.
        engine::Vector2 at{-360.f + 240.f * float(i % 4), 140.f - 285.f * float(i / 4)};
        itemPets.push_back(ItemPetPopup::Build(grid, cells[i].first, cells[i].second, at));
    }

    // Both buttons are built together, and CheckBtn later shows one of them or neither.
    auto buy = AddAction(content, "BuyDiamond", "Button", &PetPopup::UnlockWithDiamond);
    txtDiamondUnlock = AddPrice(buy, "Icons/Diamond", "BUY", 52);
    diamondButton = buy.Get<engine::Button>();
    auto adButton = AddAction(content, "UnlockAds", "ButtonGreen", &PetPopup::UnlockWithAds);
    ui::Label(adButton, "Text", "WATCH AD", 52);
    adsGetButton = adButton.Get<engine::Button>();

    che = ui::Blocker(content, "Che").Active(false).Handle();
}

// ---- show ----

void PetPopup::Init(const Args& args) { BasePopup::Init(args); }

void PetPopup::OnEnable() {
    Reopen();
    OpenTabClick();
}

void PetPopup::Start() {
    // Registered once in Start and not at each showing, so reopening does not add a second
    // listener; OnDestroy removes it.
    RegisterListener(this, EventID::PetClick, &PetPopup::OnSkinclick);
    OpenTabClick();
    UpdateSkinShow();
}

void PetPopup::OnDestroy() { RemoveListener(this, EventID::PetClick, &PetPopup::OnSkinclick); }

// The balance is refreshed here, so the purchase code does not have to update the label itself.
void PetPopup::Update() { ShowDiamonds(); }

void PetPopup::OpenTabClick() {
    progress.UpdateProgress(false, 0, 0);
    // Reopening drops a preview that was not bought and returns to the saved pet; without game
    // data it falls back to -1, the no-pet case.
    selectedPet = GameData::IsInstanceValid() ? GameData::Instance()->PetIdSelected() : -1;
    OnSkinclick(selectedPet);
}

void PetPopup::LoopPet(const std::string& animation) {
    if (pet != nullptr && MixSkinManager::IsInstanceValid()) MixSkinManager::Instance()->SetAnimation(pet, animation, true, 1);
}

// ---- preview and buttons ----

void PetPopup::GetDiamondUnlock() {
    // The price depends on how many diamond pets are owned, so it is worked out again at each
    // selection and just before a purchase.
    diamondUnlockPet = DiamondPrice();
    if (txtDiamondUnlock != nullptr) txtDiamondUnlock->SetText(std::to_string(diamondUnlockPet));
}

void PetPopup::CheckBtn(int id) {
    GetDiamondUnlock();
    bool locked = !Owned(id);
    // The diamond list alone decides the kind: an id that is not in it is treated as an ads pet.
    // An owned pet shows neither button.
    if (Contains(Config()->ListSkinUnlockWithDiamond, id)) {
        Show(adsGetButton, false);
        Show(diamondButton, locked);
    } else {
        Show(diamondButton, false);
        Show(adsGetButton, locked);
    }
}

void PetPopup::OnSkinclick(int id) {
    selectedPet = id;
    for (auto& cell : itemPets) {
        if (cell == nullptr) continue;
        // Called before the id test, so cells that are not chosen are refreshed too and the
        // previous one can drop its mark.
        cell->CheckSellectPet(id);
        if (cell->idPet != id) continue;
        if (cell->petTab == 2) {
            progress.UpdateProgress(false, 0, 0);
        } else if (cell->petTab == 1) {
            if (Owned(id)) {
                progress.UpdateProgress(false, 0, 0);
                Show(adsGetButton, false);
            } else {
                Show(adsGetButton, true);
                auto record = GameData::IsInstanceValid() ? GameData::Instance()->GetPetAdsProgressData(id) : nullptr;
                // A pet without a record has watched no ads, so its bar starts at 0 of the needed
                // count.
                progress.UpdateProgress(true, float(record ? record->currentProgress : 0), float(NeededAds(id)));
            }
        }
    }
    // Runs after the loop and sets both buttons, so its result replaces what the loop did to the
    // ads button.
    CheckBtn(selectedPet);
    UpdateSkinShow();
    // The no-pet choice still needs the cells, buttons and figure refreshed, which is why this
    // return comes after them.
    if (id == -1) {
        if (petShow != nullptr) petShow->SetActive(false);
        return;
    }
    if (petShow != nullptr) petShow->SetActive(true);
    const PetResourceInfo* row = GameData::IsInstanceValid() ? GameData::Instance()->petResourceData.GetPetResourceInfo(id) : nullptr;
    if (row == nullptr || pet == nullptr || !MixSkinManager::IsInstanceValid()) return;
    petDataAsset = row->mainSkeletonDataAsset;
    MixSkinManager::Instance()->SetSkeletonDataAsset(pet, petDataAsset, {"default"});
    // Started after the new data asset is in place, since the loop has to play on that skeleton.
    LoopPet(PetAnimState::IdleSmile);
}

// ---- purchases ----

void PetPopup::UnlockWithDiamond() {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    GetDiamondUnlock();
    if (Owned(selectedPet)) return;  // nothing to buy
    // A balance equal to the price is enough: at a price of 3, a player with 3 diamonds buys and
    // one with 2 gets the popup.
    if (data->Diamond() < diamondUnlockPet) {
        if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::NotEnoughCoinPopup, {false});
        return;
    }
    AnalyticMap extras = {{"pet", int32_t(selectedPet)}};
    Wallet::Decision decision("pet " + std::to_string(selectedPet) + " for diamonds");
    // Payment, unlock and selection share one decision, so there is no separate step at which
    // diamonds are spent but the pet is still locked. extras is passed by address and must live
    // until Make returns.
    decision.Spend(ItemResourceType::Diamond, diamondUnlockPet, LocationTracking::pet_shop, Wallet::Shown::AtOnce, &extras)
        .UnlockPet(selectedPet)
        .SelectPet(selectedPet);
    if (!Wallet::Make(decision)) return;
    // The saved id is now the pet just bought, so this moves the marks to it and hides the buy
    // button.
    OnSkinclick(data->PetIdSelected());
    PostEvent(this, EventID::UpdateData);
    PostEvent(this, EventID::UpdateSkin);
    Shot(eSoundName::Wee);
}

void PetPopup::UnlockWithAds() {
    // Drops a second tap while an ad is running. The callback clears the flag before its other
    // exits, so a failed ad does not leave the shop stuck.
    if (adBusy_) return;
    SetAdBusy(true);
    // The player could choose another cell before the ad ends, so the reward is tied to the pet
    // selected at the tap.
    int petId = selectedPet;
    AnalyticMap extras = {{"pet", int32_t(petId)}};
    engine::Ref<PetPopup> self(this);
    ShopRewards::ShowReward(LocationTracking::unlock_pet_ads_pet_shop, &extras, [self, petId](bool earned) {
        if (self == nullptr) return;
        PetPopup* popup = self.Get();
        popup->SetAdBusy(false);
        if (!earned || !GameData::IsInstanceValid()) return;
        auto data = GameData::Instance();
        int need = NeededAds(petId);
        auto record = data->GetPetAdsProgressData(petId);
        // Counts the ad just seen. With 3 needed and 1 on record, watched is 2, which is saved and
        // shown as 2 of 3; the next ad makes 3, and the pet is unlocked and chosen in that same
        // decision.
        int watched = (record ? record->currentProgress : 0) + 1;
        // The bonus, the progress and (at the last ad) the pet are one decision.
        Wallet::Decision decision("pet " + std::to_string(petId) + " by ads");
        decision.CreditAdBonus(LocationTracking::bonus_pet_ads_pet_shop).PetAdsProgress(petId, watched);
        if (watched >= need) decision.UnlockPet(petId).SelectPet(petId);
        if (!Wallet::Make(decision)) return;
        if (watched < need) {
            // If another pet is previewed by now, the bar belongs to that one; the new count is
            // saved all the same and appears when this pet is tapped again.
            if (popup->selectedPet == petId) popup->progress.UpdateProgress(true, float(watched), float(need));
            return;
        }
        Show(popup->adsGetButton, false);
        // Brings the preview to the unlocked pet even if another cell was chosen meanwhile,
        // because the pet is now the selected one.
        popup->OnSkinclick(petId);
        popup->CheckBtn(petId);
        PostEvent(popup, EventID::UpdateSkin);
        TrackPet(petId, GameSkinState::unlock, LocationTracking::unlock_by_ads_pet_shop);
        TrackPet(petId, GameSkinState::select, LocationTracking::unlock_by_ads_pet_shop);
        Shot(eSoundName::Wee);
    });
}

void PetPopup::CoinAdsClick() {
    engine::Ref<PetPopup> self(this);
    ShopRewards::ShowReward(LocationTracking::coin_ads_pet_shop, nullptr, [self](bool earned) {
        // Nothing is paid for an unfinished ad or after the popup is gone.
        if (self == nullptr || !earned) return;
        ShopRewards::PayCoinReward(LocationTracking::bonus_coin_ads_pet_shop, LocationTracking::pet_shop);
    });
}

}  // namespace GameTool
