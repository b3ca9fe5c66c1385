/*
 * Offers a locked skin, or diamonds when none is left to offer, in return for a rewarded ad.
 * OnEnable runs at each showing: it draws the offer into idSkin, where -1 stands for the diamond
 * gift, and SetupComponent shows the matching half of the content. GetAdsButtonClick blocks input,
 * shows the ad and books the result as a single wallet decision. Closing by button or after a
 * reward goes through CloseButtonClick, whose callback leads to ShowButton and hands control back
 * to the victory popup.
 */
#include "Home/Shop/NewSkinPopup.h"

#include <memory>

#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "Home/Shop/ShopRewards.h"
#include "Presentation/Effects/RewardFlight.h"
#include "Presentation/Rig/CharacterAnimState.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

using Tollvar::Analytics::TrackingManager;
using Tollvar::FirebaseService::FirebaseRemote;
using namespace Tollvar::Analytics::AnalyticID;

namespace {

void Active(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void ShowClose(const engine::Ref<engine::Button>& button, bool shown) {
    if (button != nullptr) button->GetGameObject()->SetActive(shown);
}

}  // namespace

void NewSkinPopup::RegisterTemplate() {
    PopupDef def;
    def.contentSize = {920, 1320};
    BasePopup::RegisterTemplate<NewSkinPopup>("Screens/NewSkinPopup", def);
}

void NewSkinPopup::BuildContent(engine::UiNode content) {
    namespace ui = engine::ui;
    using engine::Color;
    using engine::UiAnchors;
    engine::Ref<NewSkinPopup> self(this);
    ui::Label(content, "Title", "NEW SKIN!", 88, Palette::Gold).Anchor(UiAnchors::Top()).Size({700, 130}).At({0, -96});

    // The skin stage and the diamond gift are built as two groups whose handles SetupComponent
    // switches, so one of them is visible at a time.
    auto skin = ui::Group(content, "SkinReward");
    auto stage = ui::Panel(skin, "Stage", UiAnchors::Center(), {800, 760}, "RoundedRect", Palette::Floor).At({0, 20});
    stage.RaycastTarget(false);
    ui::Panel(stage, "Glow", UiAnchors::Center(), {640, 640}, "WheelLightOff").At({0, 30}).RaycastTarget(false);
    ui::Panel(stage, "Floor", UiAnchors::Bottom(), {420, 70}, "Shadow").At({0, 110}).RaycastTarget(false);
    auto holder = ui::Group(stage, "Figure").Anchor(UiAnchors::Bottom()).Size({10, 10}).At({0, 130});
    characterSkeleton = holder.Add<engine::SkeletonGraphic>("Crew/Character");
    characterSkeleton->SetUnitScale(360);
    skinNameText = ui::Label(ui::Group(stage, "NameBox").Anchor(UiAnchors::Bottom()).Size({700, 80}).At({0, 50}), "Name", "", 48,
                             Palette::Visor)
                       .Get<engine::Text>();
    skinRewardObj = skin.Handle();

    auto gift = ui::Group(content, "ItemReward");
    ui::Panel(gift, "Glow", UiAnchors::Center(), {560, 560}, "WheelLightOn").At({0, 100}).RaycastTarget(false);
    ui::Panel(gift, "Icon", UiAnchors::Center(), {300, 300}, "Icons/Diamond").At({0, 120}).RaycastTarget(false);
    valueItemText = ui::Label(ui::Group(gift, "ValueBox").Anchor(UiAnchors::Center()).Size({600, 140}).At({0, -250}), "Value", "+0", 96,
                              Palette::Diamond)
                        .Get<engine::Text>();
    itemRewardObj = gift.Handle();

    getAdsButton = ui::MakeButton(content, "GetAds", "GET IT  [AD]", "ButtonGreen", [self] {
        if (self != nullptr) self->GetAdsButtonClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({600, 150}).At({0, 70}).Get<engine::Button>();

    // Kept inactive until SetBlocked raises it. Its active state also serves as the busy flag that
    // GetAdsButtonClick tests.
    blockClickObj = ui::Blocker(content, "AdBlocker").Active(false).Handle();
}

void NewSkinPopup::Start() {
    // The frame's close button closes through this popup, so the victory popup hears of it.
    if (closeButton == nullptr) return;
    engine::Ref<NewSkinPopup> self(this);
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener([self] {
        if (self != nullptr) self->CloseButtonClick();
    }, self);
}

void NewSkinPopup::Init(const Args& args) { BasePopup::Init(args); }

void NewSkinPopup::OnEnable() {
    // Read again at each showing, so the label and the amount credited later come from the same
    // value; without remote config the gift is 0.
    valueItem = FirebaseRemote::IsInstanceValid() ? FirebaseRemote::Instance()->GetGameRemote()->DiamondGetInGift : 0;
    if (valueItemText != nullptr) valueItemText->SetText("+" + std::to_string(valueItem));
    SetBlocked(false);  // a blocker left up by the last showing never outlives it
    // Restarting by name begins the wait afresh when the popup is shown again. The same name is
    // used to stop it once a reward is taken.
    RestartRoutine("DelayShowClose", DelayShowClose());
    // The offer must be settled before SetupComponent, which picks the group, the figure and the
    // name from idSkin.
    GetSkin();
    SetupComponent();
}

engine::Routine NewSkinPopup::DelayShowClose() {
    ShowClose(closeButton, false);
    co_await engine::Wait(3.0);
    ShowClose(closeButton, true);
}

std::vector<int> NewSkinPopup::LockedSkins() {
    // Uses the game data without a check, so a caller has to test IsInstanceValid first, as
    // GetSkin does.
    auto data = GameData::Instance();
    std::vector<int> out;
    for (int id : data->ListIdSkinLock()) {
        if (data->skinResourceData.GetSkinResourceInfo(id) != nullptr)
            out.push_back(id);
        else
            engine::Log::Warning("NewSkinPopup: skin " + std::to_string(id) +
                                 " of SkinConfig.ListTotalSkin has no row in the skin table; not offered");
    }
    return out;
}

void NewSkinPopup::GetSkin() {
    if (!GameData::IsInstanceValid()) {
        idSkin = -1;
        return;
    }
    auto data = GameData::Instance();
    // An offer that is still locked is kept, so closing and reopening this popup does not draw a
    // different skin. A new draw follows once that skin is owned or while idSkin is -1.
    if (idSkin != -1 && !data->CheckSkinUnlock(idSkin)) return;
    auto locked = LockedSkins();
    if (locked.empty()) {
        idSkin = -1;
        return;
    }
    std::vector<int> fresh;
    for (int id : locked)
        if (!data->IsSkinVictoryProgressDisplayed(id)) fresh.push_back(id);
    // When all locked skins have been offered, the marks are cleared and the round starts over.
    // With 4 and 7 locked and both marked, the pool becomes {4, 7}; if 7 is drawn, it alone is
    // marked, and a later draw with both still locked picks 4.
    if (fresh.empty()) {
        data->ClearSkinVictoryProgressDisplay();
        fresh = locked;
    }
    // The pool holds at least one id here, and Range leaves out its upper bound, so the index
    // stays inside the list.
    idSkin = fresh[size_t(engine::Random::Range(0, int(fresh.size())))];
    data->SetSkinVictoryProgressDisplay(idSkin);
}

void NewSkinPopup::SetupComponent() {
    // Both groups go off first because the last showing may have left the other one on.
    Active(skinRewardObj, false);
    Active(itemRewardObj, false);
    if (idSkin == -1) {
        Active(itemRewardObj, true);
        return;
    }
    Active(skinRewardObj, true);
    SetSkin();
    SetAnimation();
}

void NewSkinPopup::SetSkin() {
    if (characterSkeleton != nullptr && MixSkinManager::IsInstanceValid())
        MixSkinManager::Instance()->SetSkinSkeleton(characterSkeleton, {"Char/B" + std::to_string(idSkin)});
    const SkinResourceInfo* row =
        GameData::IsInstanceValid() ? GameData::Instance()->skinResourceData.GetSkinResourceInfo(idSkin) : nullptr;
    if (skinNameText != nullptr) skinNameText->SetText(row ? row->name : "");
}

// ---- the figure: three dance loops, then two to five idle loops ----

void NewSkinPopup::SetAnimation() { Dance(); }

void NewSkinPopup::Dance() {
    if (characterSkeleton == nullptr || !MixSkinManager::IsInstanceValid()) return;
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::Wee);
    // The counter is shared with the callback because it must live on after Dance returns. The
    // first two calls return early and the third hands over to Idle.
    auto loops = std::make_shared<int>(0);
    engine::Ref<NewSkinPopup> self(this);
    const auto& dances = CharacterAnimState::Dance;
    MixSkinManager::Instance()->SetAnimation(characterSkeleton, dances[size_t(engine::Random::Range(0, int(dances.size())))], true, 1,
                                             [self, loops] {
                                                 if (self == nullptr || ++*loops < 3) return;
                                                 // The upper bound is left out, so this gives 2, 3, 4
                                                 // or 5 loops.
                                                 self->Idle(engine::Random::Range(2, 6));
                                             });
}

// Entered from the callback in Dance, after Dance has found the figure and the skin manager. Its
// own count starts at zero, and reaching loops starts Dance again, so the two alternate while the
// popup exists.
void NewSkinPopup::Idle(int loops) {
    auto done = std::make_shared<int>(0);
    engine::Ref<NewSkinPopup> self(this);
    MixSkinManager::Instance()->SetAnimation(characterSkeleton, CharacterAnimState::Idle, true, 1, [self, done, loops] {
        if (self != nullptr && ++*done >= loops) self->Dance();
    });
}

// ---- taking the offer ----

void NewSkinPopup::SetBlocked(bool blocked) {
    // The blocker and the button change together, so a failed ad or a refused decision can restore
    // both with one call.
    Active(blockClickObj, blocked);
    if (getAdsButton != nullptr) getAdsButton->SetInteractable(!blocked);
}

void NewSkinPopup::GetAdsButtonClick() {
    // A tap that arrives while an ad or its payout is under way is dropped, so one offer cannot
    // start two ads.
    if (blockClickObj != nullptr && blockClickObj->ActiveSelf()) return;
    SetBlocked(true);
    // The offer is fixed before the ad starts, so the reward, the tracking and the closing path
    // all refer to what the player accepted, even if idSkin changes meanwhile.
    int offer = idSkin;
    engine::Ref<NewSkinPopup> self(this);
    auto place = offer == -1 ? LocationTracking::get_diamond_new_skin : LocationTracking::new_skin_popup;
    ShopRewards::ShowReward(place, nullptr, [self, offer](bool earned) {
        if (self == nullptr) return;
        NewSkinPopup* popup = self.Get();
        // Without a reward the popup stays open with the same offer, and the player may try again.
        if (!earned) {
            popup->SetBlocked(false);
            return;
        }
        // The bonus and the offer (the skin, or the diamonds) are one decision.
        int gift = popup->valueItem;
        Wallet::Decision decision(offer != -1 ? "new skin " + std::to_string(offer) : "new-skin diamonds");
        decision.CreditAdBonus(LocationTracking::bonus_get_new_skin);
        // An unlocked skin is also put on at once. For the gift, an amount of 0 adds no diamond
        // credit, but the ad bonus remains in the decision.
        if (offer != -1) decision.UnlockSkin(offer).SelectSkin(offer);
        else if (gift > 0) decision.Credit(ItemResourceType::Diamond, gift, LocationTracking::get_new_skin, Wallet::Shown::ByFlight);
        if (!Wallet::Make(decision)) {
            popup->SetBlocked(false);
            return;
        }
        // The wait must stop before the button is hidden; otherwise, with less than 3 s gone, it
        // would bring the button back during the payout. The blocker is left up from here on, and
        // the next OnEnable lowers it.
        popup->StopRoutine("DelayShowClose");
        ShowClose(popup->closeButton, false);
        if (offer != -1) {
            if (TrackingManager::IsInstanceValid()) {
                TrackingManager::Instance()->TrackGameSkin("Skin", offer, GameSkinState::unlock, LocationTracking::new_skin_popup);
                TrackingManager::Instance()->TrackGameSkin("Skin", offer, GameSkinState::select, LocationTracking::new_skin_popup);
            }
            // Posted after the decision has gone through, so listeners that read the worn skin
            // find the new one.
            PostEvent(popup, EventID::UpdateSkin);
            popup->CloseButtonClick();
            return;
        }
        // The diamonds are already credited by the decision, and the popup waits for the flight to
        // end before it closes.
        RewardFlight::Gain(ItemResourceType::Diamond, gift, [self] {
            if (self != nullptr) self->CloseButtonClick();
        }, self);
    });
}

void NewSkinPopup::CloseButtonClick() {
    engine::Ref<NewSkinPopup> self(this);
    // The follow-up is passed to Close as a callback, so the victory buttons return after the
    // closing animation and not while it plays.
    Close([self] {
        if (self != nullptr) self->EventEndAnimClose();
    });
}

void NewSkinPopup::EventEndAnimClose() {
    // The popup is hidden by now, so the wait runs on the screen manager.
    if (CanvasManager::IsInstanceValid())
        CanvasManager::Instance()->Invoke("NewSkinShowButton", 0.5f, [] { ShowButton(); });
    else
        ShowButton();
}

void NewSkinPopup::ShowButton() {
    // Static, and free of popup state, so the delayed call needs no live popup.
    if (activateVictoryButtons) activateVictoryButtons();
}

}  // namespace GameTool
