#include "Home/Shop/ItemSkinShop.h"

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

engine::Ref<ItemSkinShop> ItemSkinShop::Build(engine::UiNode page, int skinTab, int idItem, engine::Vector2 at) {
    namespace ui = engine::ui;
    using engine::Color;
    using engine::UiAnchors;
    std::string name = "SkinCell" + std::to_string(skinTab) + "_" + std::to_string(idItem);
    auto cell = ui::MakeButton(page, name, "", "Shop/Cell").Anchor(UiAnchors::Center()).Size({280, 266}).At(at);
    auto item = cell.Add<ItemSkinShop>();
    item->skinTab = skinTab;
    item->idItem = idItem;
    item->bgIcon = cell.Get<engine::Image>();
    engine::Ref<ItemSkinShop> self = item;
    cell.Get<engine::Button>()->onClick.AddListener([self] {
        if (self != nullptr) self->SellectClick();
    }, self);
    auto frame = ui::Panel(cell, "Frame", UiAnchors::Center(), {280, 266}, "Shop/CoinFrame");
    frame.RaycastTarget(false);
    item->frame = frame.Get<engine::Image>();
    auto currency = ui::Panel(frame, "Currency", UiAnchors::TopLeft(), {48, 48}, "Icons/Coin").At({18, -18});
    currency.RaycastTarget(false);
    item->currencyIcon = currency.Get<engine::Image>();
    auto icon = ui::Panel(cell, "Icon", UiAnchors::Center(), {140, 140}, "Icons/Skin_B0").At({0, 24});
    icon.RaycastTarget(false);
    item->icon = icon.Get<engine::Image>();
    item->nameText = ui::Label(ui::Group(cell, "NameBox").Anchor(UiAnchors::Bottom()).Size({260, 56}).At({0, 26}), "Name", "", 30,
                               Palette::Visor)
                         .Get<engine::Text>();
    auto ad = ui::Panel(cell, "AdMark", UiAnchors::TopLeft(), {92, 56}, "Shop/AdTag").At({56, -38});
    ad.RaycastTarget(false);
    ui::Label(ad, "Text", "AD", 30, Palette::Night);
    item->adMark = ad.Handle();
    auto lock = ui::Group(cell, "Lock").Anchor(UiAnchors::Center()).Size({280, 266});
    ui::Panel(lock, "Shade", UiAnchors::Center(), {264, 250}, "RoundedRect", Color(0, 0, 0, 0.35f)).RaycastTarget(false);
    ui::Panel(lock, "Shackle", UiAnchors::TopRight(), {54, 54}, "Shop/LockShackle").At({-52, -44}).RaycastTarget(false);
    ui::Panel(lock, "Body", UiAnchors::TopRight(), {66, 52}, "Shop/LockBody").At({-52, -76}).RaycastTarget(false);
    item->iconLock = lock.Handle();
    auto worn = ui::Panel(cell, "Selected", UiAnchors::Center(), {280, 266}, "Shop/Worn");
    worn.RaycastTarget(false);
    item->selected = worn.Handle();
    auto badge = ui::Panel(cell, "IconSelected", UiAnchors::TopRight(), {70, 70}, "DailyCheck").At({-44, -44});
    badge.RaycastTarget(false);
    item->iconSelected = badge.Handle();
    auto cursor = ui::Panel(cell, "Selet", UiAnchors::Center(), {298, 284}, "Shop/Cursor");
    cursor.RaycastTarget(false);
    item->selet = cursor.Handle();
    item->Init();
    return item;
}

bool ItemSkinShop::IsLocked() const {
    return !GameData::IsInstanceValid() || !GameData::Instance()->CheckSkinUnlock(idSkin);
}

void ItemSkinShop::Init() {
    InitSkin();
    if (!IsLocked()) {
        Active(iconLock, false);
        Active(selet, false);
        bool worn = GameData::Instance()->SkinSelectedID() == idSkin;
        Active(selected, worn);
        Active(iconSelected, worn);
        ShowOwned(true);
    } else {
        Active(iconLock, true);
        Active(selected, false);
        Active(iconSelected, false);
        Active(selet, false);
        ShowOwned(false);
    }
}

void ItemSkinShop::InitSkin() {
    std::vector<int> list;
    std::string listName;
    auto config = Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid()
                      ? Tollvar::FirebaseService::FirebaseRemote::Instance()->GetSkinConfig()
                      : nullptr;
    if (config) {
        switch (skinTab) {
            case 1: list = config->ListSkinRandompage1, listName = "ListSkinRandompage1"; break;
            case 2: list = config->ListSkinRandompage2, listName = "ListSkinRandompage2"; break;
            case 3: list = config->ListSkinRandompage3, listName = "ListSkinRandompage3"; break;
            default: break;
        }
    }
    if (frame != nullptr) {
        frame->GetGameObject()->SetActive(skinTab == 2 || skinTab == 3);
        frame->SetSprite(skinTab == 2 ? diamondFrame : coinFrame);
    }
    if (currencyIcon != nullptr) currencyIcon->SetSprite(skinTab == 2 ? "Icons/Diamond" : "Icons/Coin");
    idSkin = list.empty() ? 0 : ShopRules::At(list, idItem, 0, "SkinConfig." + listName);
    const SkinResourceInfo* row =
        GameData::IsInstanceValid() ? GameData::Instance()->skinResourceData.GetSkinResourceInfo(idSkin) : nullptr;
    valid_ = row != nullptr;
    if (!valid_) {
        engine::Log::Warning("Shop: skin " + std::to_string(idSkin) + " of SkinConfig." + listName +
                             " has no row in the skin table; its cell is hidden");
        GetGameObject()->SetActive(false);
        return;
    }
    if (icon != nullptr) icon->SetSprite(row->icon);
    if (nameText != nullptr) nameText->SetText(row->name);
}

void ItemSkinShop::ShowOwned(bool owned) {
    if (bgIcon != nullptr) bgIcon->SetSprite(owned ? unlockSkin : lockedSkin);
    Active(adMark, skinTab == 1 && !owned);
    if (frame != nullptr) frame->GetGameObject()->SetActive((skinTab == 2 || skinTab == 3) && !owned);
}

void ItemSkinShop::SellectClick() {
    if (!IsLocked()) {
        Active(selet, true);
        GameData::Instance()->SetSkinSelectedID(idSkin);
        if (TrackingManager::IsInstanceValid())
            TrackingManager::Instance()->TrackGameSkin("Skin", idSkin, GameSkinState::select, LocationTracking::skin_popup);
    } else {
        Active(selected, false);
        Active(iconSelected, false);
        Active(selet, true);
    }
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::ButtonClick);
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackGameSkin("Skin", idSkin, GameSkinState::preview, LocationTracking::skin_popup);
    PostEvent(this, EventID::SkinClick, idSkin);
}

void ItemSkinShop::CheckSllectSkin(int idSlelected) {
    bool locked = IsLocked();
    Active(selet, idSkin == idSlelected);
    Active(iconLock, locked);
    bool worn = GameData::IsInstanceValid() && idSkin == GameData::Instance()->SkinSelectedID();
    Active(selected, worn);
    Active(iconSelected, worn);
    if (!locked) ShowOwned(true);
}

}  // namespace GameTool
