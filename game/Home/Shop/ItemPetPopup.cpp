#include "Home/Shop/ItemPetPopup.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Palette.h"
#include "Home/Shop/ShopRules.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

using Tollvar::Analytics::TrackingManager;
using namespace Tollvar::Analytics::AnalyticID;

namespace {

void Active(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

engine::Ref<ItemPetPopup> ItemPetPopup::Build(engine::UiNode parent, int petTab, int idItem, engine::Vector2 at) {
    namespace ui = engine::ui;
    using engine::Color;
    using engine::UiAnchors;
    std::string name = "PetCell" + std::to_string(petTab) + "_" + std::to_string(idItem);
    auto cell = ui::MakeButton(parent, name, "", "Shop/Cell").Anchor(UiAnchors::Center()).Size({230, 270}).At(at);
    auto item = cell.Add<ItemPetPopup>();
    item->petTab = petTab;
    item->idItem = idItem;
    item->bgIcon = cell.Get<engine::Image>();
    engine::Ref<ItemPetPopup> self = item;
    cell.Get<engine::Button>()->onClick.AddListener([self] {
        if (self != nullptr) self->SellectClick();
    }, self);
    auto frame = ui::Panel(cell, "Frame", UiAnchors::Center(), {230, 270}, "Shop/DiamondFrame");
    frame.RaycastTarget(false);
    ui::Panel(frame, "Currency", UiAnchors::TopLeft(), {44, 44}, "Icons/Diamond").At({16, -16}).RaycastTarget(false);
    item->frame = frame.Handle();
    auto icon = ui::Panel(cell, "Icon", UiAnchors::Center(), {150, 150}, "Shop/NoPet").At({0, 20});
    icon.RaycastTarget(false);
    item->icon = icon.Get<engine::Image>();
    item->nameText = ui::Label(ui::Group(cell, "NameBox").Anchor(UiAnchors::Bottom()).Size({214, 56}).At({0, 36}), "Name", "", 28,
                               Palette::Visor)
                         .Get<engine::Text>();
    auto ad = ui::Panel(cell, "AdMark", UiAnchors::TopLeft(), {84, 52}, "Shop/AdTag").At({50, -34});
    ad.RaycastTarget(false);
    ui::Label(ad, "Text", "AD", 28, Palette::Night);
    item->adMark = ad.Handle();
    auto lock = ui::Group(cell, "Lock").Anchor(UiAnchors::Center()).Size({230, 270});
    ui::Panel(lock, "Shade", UiAnchors::Center(), {214, 254}, "RoundedRect", Color(0, 0, 0, 0.35f)).RaycastTarget(false);
    ui::Panel(lock, "Shackle", UiAnchors::TopRight(), {48, 48}, "Shop/LockShackle").At({-44, -40}).RaycastTarget(false);
    ui::Panel(lock, "Body", UiAnchors::TopRight(), {60, 46}, "Shop/LockBody").At({-44, -68}).RaycastTarget(false);
    item->iconLock = lock.Handle();
    auto chosen = ui::Panel(cell, "Selected", UiAnchors::Center(), {230, 270}, "Shop/Worn");
    chosen.RaycastTarget(false);
    item->selected = chosen.Handle();
    auto badge = ui::Panel(cell, "IconSelected", UiAnchors::TopRight(), {64, 64}, "DailyCheck").At({-40, -40});
    badge.RaycastTarget(false);
    item->iconSelected = badge.Handle();
    auto cursor = ui::Panel(cell, "Selet", UiAnchors::Center(), {250, 290}, "Shop/Cursor");
    cursor.RaycastTarget(false);
    item->selet = cursor.Handle();
    item->Init();
    return item;
}

bool ItemPetPopup::IsLocked() const { return !GameData::IsInstanceValid() || !GameData::Instance()->CheckPetUnlock(idPet); }

void ItemPetPopup::Init() {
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
        if (petTab == 2) list = config->ListSkinUnlockWithDiamond, listName = "PetConfig.ListSkinUnlockWithDiamond";
        if (petTab == 1) list = config->ListSkinProgress, listName = "PetConfig.ListSkinProgress";
    }
    Active(frame, petTab == 2);
    idPet = list.empty() ? -1 : ShopRules::At(list, idItem, -1, listName);
    if (idPet == -1) {
        if (icon != nullptr) {
            icon->SetSprite(iconNull);
            icon->GetRectTransform()->SetSizeDelta({150, 150});
        }
        if (nameText != nullptr) nameText->SetText("NO PET");
        return;
    }
    const PetResourceInfo* row =
        GameData::IsInstanceValid() ? GameData::Instance()->petResourceData.GetPetResourceInfo(idPet) : nullptr;
    valid_ = row != nullptr;
    if (!valid_) {
        engine::Log::Warning("Shop: pet " + std::to_string(idPet) + " of " + listName +
                             " has no row in the pet table; its cell is hidden");
        GetGameObject()->SetActive(false);
        return;
    }
    if (icon != nullptr) {
        icon->SetSprite(row->icon);
        icon->GetRectTransform()->SetSizeDelta({150, 150});
    }
    if (nameText != nullptr) nameText->SetText(row->name);
}

void ItemPetPopup::ShowOwned(bool owned) {
    if (bgIcon != nullptr) bgIcon->SetSprite(owned ? unlockPet : lockedPet);
    Active(adMark, petTab == 1 && !owned);
    Active(frame, petTab == 2 && !owned);
}

void ItemPetPopup::SellectClick() {
    if (!IsLocked()) {
        Active(selet, true);
        GameData::Instance()->SetPetIdSelected(idPet);
        if (TrackingManager::IsInstanceValid())
            TrackingManager::Instance()->TrackGameSkin("Pet", idPet, GameSkinState::select, LocationTracking::pet_shop);
    } else {
        Active(selected, false);
        Active(iconSelected, false);
        Active(selet, true);
    }
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::ButtonClick);
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackGameSkin("Pet", idPet, GameSkinState::preview, LocationTracking::pet_shop);
    PostEvent(this, EventID::PetClick, idPet);
}

void ItemPetPopup::CheckSellectPet(int idSlelected) {
    bool locked = IsLocked();
    Active(selet, idPet == idSlelected);
    Active(iconLock, locked);
    bool chosen = GameData::IsInstanceValid() && idPet == GameData::Instance()->PetIdSelected();
    Active(selected, chosen);
    Active(iconSelected, chosen);
    if (!locked) ShowOwned(true);
}

}  // namespace GameTool
