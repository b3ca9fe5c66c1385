/*
 * Fills one pet shop cell from the remote pet lists and the local pet table, then keeps its lock,
 * cursor and chosen marks in step with GameData. Build sets the tab and position, and Init
 * resolves them to a pet id that later calls use. A tap moves the cursor, saves the choice if the
 * pet is owned, and announces the pet through PetClick.
 */
#include "Home/Shop/ItemPetPopup.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "Home/Shop/ShopRules.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GameTool {

using Tollvar::Analytics::TrackingManager;
using namespace Tollvar::Analytics::AnalyticID;

engine::Ref<ItemPetPopup> ItemPetPopup::Build(engine::UiNode parent, int petTab, int idItem, engine::Vector2 at) {
    ShopCellDef def;
    def.name = "PetCell" + std::to_string(petTab) + "_" + std::to_string(idItem);
    def.size = {230, 270};
    def.frameSprite = "Shop/DiamondFrame";
    def.currencySprite = "Icons/Diamond";
    def.currencySize = 44;
    def.currencyAt = {16, -16};
    def.iconSprite = "Shop/NoPet";
    def.iconSize = 150;
    def.iconAt = {0, 20};
    def.figureScale = 250;
    def.nameWidth = 214;
    def.nameAt = {0, 36};
    def.fontSize = 28;
    def.adSize = {84, 52};
    def.adAt = {50, -34};
    def.shackleSize = 48;
    def.shackleAt = {-44, -40};
    def.lockBodySize = {60, 46};
    def.lockBodyAt = {-44, -68};
    def.badgeSize = 64;
    def.badgeAt = {-40, -40};
    def.cursorMargin = 20;
    auto item = Make<ItemPetPopup>(parent, def, at);
    // Both values must be set before Init, which uses them to look up the pet.
    item->petTab = petTab;
    item->idItem = idItem;
    item->Init();
    return item;
}

// Missing GameData counts as locked. So a false result also proves the instance exists, and Init
// and SellectClick use it without another test.
bool ItemPetPopup::IsLocked() const { return !GameData::IsInstanceValid() || !GameData::Instance()->CheckPetUnlock(idPet); }

void ItemPetPopup::Init() {
    // This goes first because IsLocked depends on the idPet it sets.
    InitPet();
    bool owned = !IsLocked();
    Active(iconLock, !owned);
    Active(selet, false);
    bool chosen = owned && GameData::Instance()->PetIdSelected() == idPet;
    Active(selected, chosen);
    Active(iconSelected, chosen);
    ShowOwned(owned);
}

void ItemPetPopup::InitPet() {
    std::vector<int> list;
    std::string listName;
    if (Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid()) {
        auto config = Tollvar::FirebaseService::FirebaseRemote::Instance()->GetPetConfig();
        // Tab 2 reads the diamond list and tab 1 the progress list; any other tab keeps the list
        // empty and becomes the no-pet cell.
        if (petTab == 2) list = config->ListSkinUnlockWithDiamond, listName = "PetConfig.ListSkinUnlockWithDiamond";
        if (petTab == 1) list = config->ListSkinProgress, listName = "PetConfig.ListSkinProgress";
    }
    Active(frame, petTab == 2);
    // -1 stands for no pet, both for an empty list and as the fallback handed to the lookup.
    idPet = list.empty() ? -1 : ShopRules::At(list, idItem, -1, listName);
    if (idPet == -1) {
        if (icon != nullptr) {
            icon->SetSprite(iconNull);
            icon->GetRectTransform()->SetSizeDelta({150, 150});
        }
        ShowFigure("", "");
        if (nameText != nullptr) nameText->SetText("NO PET");
        return;
    }
    const PetResourceInfo* row =
        GameData::IsInstanceValid() ? GameData::Instance()->petResourceData.GetPetResourceInfo(idPet) : nullptr;
    valid_ = row != nullptr;
    if (!valid_) {
        engine::Log::Warning("Shop: pet " + std::to_string(idPet) + " of " + listName +
                             " has no row in the pet table; its cell is hidden");
        // The cell is hidden when the id has no row, and also when GameData is absent, since the
        // row is then null too.
        GetGameObject()->SetActive(false);
        return;
    }
    if (icon != nullptr) {
        icon->SetSprite(row->icon);
        icon->GetRectTransform()->SetSizeDelta({150, 150});
    }
    ShowFigure(row->mainSkeletonDataAsset, "default");
    if (nameText != nullptr) nameText->SetText(row->name);
}

void ItemPetPopup::ShowOwned(bool owned) {
    if (bgIcon != nullptr) bgIcon->SetSprite(owned ? unlockPet : lockedPet);
    Active(adMark, petTab == 1 && !owned);
    // In Init this runs after InitPet and has the last word on the frame: a diamond cell loses it
    // once the pet is owned.
    Active(frame, petTab == 2 && !owned);
}

void ItemPetPopup::SellectClick() {
    if (!IsLocked()) {
        Active(selet, true);
        GameData::Instance()->SetPetIdSelected(idPet);
        if (TrackingManager::IsInstanceValid())
            TrackingManager::Instance()->TrackGameSkin("Pet", idPet, GameSkinState::select, LocationTracking::pet_shop);
    } else {
        // A locked pet is only previewed: the cursor moves here and the saved choice stays as it
        // was.
        Active(selected, false);
        Active(iconSelected, false);
        Active(selet, true);
    }
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::ButtonClick);
    // A tap on an owned pet is tracked twice, as select above and as preview here; a locked one
    // only as preview.
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackGameSkin("Pet", idPet, GameSkinState::preview, LocationTracking::pet_shop);
    // Sent last, so listeners find the new choice already saved.
    PostEvent(this, EventID::PetClick, idPet);
}

void ItemPetPopup::CheckSellectPet(int idSlelected) {
    bool locked = IsLocked();
    // The cursor follows the argument and the chosen marks follow the saved pet. For the cell of
    // pet 4, with 7 passed in and 4 saved, the cursor is off and the marks are on.
    Active(selet, idPet == idSlelected);
    Active(iconLock, locked);
    bool chosen = GameData::IsInstanceValid() && idPet == GameData::Instance()->PetIdSelected();
    Active(selected, chosen);
    Active(iconSelected, chosen);
    // Only the change to the owned look is made here, which updates a cell whose pet was unlocked
    // after Init.
    if (!locked) ShowOwned(true);
}

}  // namespace GameTool
