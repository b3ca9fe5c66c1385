/*
 * Fills one skin cell from remote config and saved progress, then keeps its marks in step with
 * taps. Build stores the page and position before Init, because InitSkin turns those two numbers
 * into idSkin, and the lock and worn marks depend on that id. A tap runs SellectClick, which saves
 * an owned skin as the worn one and posts SkinClick with the id. CheckSllectSkin redraws the marks
 * from an id passed in and from the saved choice.
 */
#include "Home/Shop/ItemSkinShop.h"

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

engine::Ref<ItemSkinShop> ItemSkinShop::Build(engine::UiNode page, int skinTab, int idItem, engine::Vector2 at) {
    ShopCellDef def;
    def.name = "SkinCell" + std::to_string(skinTab) + "_" + std::to_string(idItem);
    auto item = Make<ItemSkinShop>(page, def, at);
    item->skinTab = skinTab;
    item->idItem = idItem;
    item->Init();
    return item;
}

// Absent game data counts as locked, which lets the unlocked branches below use
// GameData::Instance() without another check.
bool ItemSkinShop::IsLocked() const {
    return !GameData::IsInstanceValid() || !GameData::Instance()->CheckSkinUnlock(idSkin);
}

void ItemSkinShop::Init() {
    // This has to run first: IsLocked tests idSkin, which InitSkin sets. If it hides the cell, the
    // marks set below belong to an inactive object and do not show.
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
    // The page alone decides here; ShowOwned, called later in Init, turns the frame off again for
    // an owned skin.
    if (frame != nullptr) {
        frame->GetGameObject()->SetActive(skinTab == 2 || skinTab == 3);
        frame->SetSprite(skinTab == 2 ? diamondFrame : coinFrame);
    }
    if (currencyIcon != nullptr) currencyIcon->SetSprite(skinTab == 2 ? "Icons/Diamond" : "Icons/Coin");
    // A missing config, an unknown page or an empty list gives id 0, which still goes through the
    // table check below.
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
    // Hides the icon when the figure loads; if it fails, the sprite set above stays visible. Skin
    // 12 asks for Char/B12.
    ShowFigure("Crew/Character", "Char/B" + std::to_string(idSkin));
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
    // Runs for both branches, so an owned skin reports select and then preview, a locked one
    // preview alone.
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackGameSkin("Skin", idSkin, GameSkinState::preview, LocationTracking::skin_popup);
    PostEvent(this, EventID::SkinClick, idSkin);
}

void ItemSkinShop::CheckSllectSkin(int idSlelected) {
    bool locked = IsLocked();
    Active(selet, idSkin == idSlelected);
    Active(iconLock, locked);
    // The worn marks follow the saved id and the cursor the id passed in: with skin 3 worn and 5
    // passed in, cell 3 has the badge and cell 5 the cursor.
    bool worn = GameData::IsInstanceValid() && idSkin == GameData::Instance()->SkinSelectedID();
    Active(selected, worn);
    Active(iconSelected, worn);
    if (!locked) ShowOwned(true);
}

}  // namespace GameTool
