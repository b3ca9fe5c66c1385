/*
 * Runs the skin shop: one page of skins unlocked by watching ads and two pages whose skins are
 * drawn at random for diamonds or coins. Tab presses and page drags lead to OpenTabClick, which
 * resets the preview, while a cell click arrives in OnSkinclick as the SkinClick event. CheckBtn
 * chooses the action button for the open page and stores the roll prices. A skin is unlocked
 * through a single Wallet decision, after which the screen reads the worn skin back from the
 * profile. The blocker che also stands for a running roll.
 */
#include "Home/Shop/SkinPopup.h"

#include <algorithm>

#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "Home/Shop/ItemSkinShop.h"
#include "Home/Shop/ShopRewards.h"
#include "Home/Shop/ShopRules.h"
#include "Presentation/Effects/ScrollSnapRect2.h"
#include "Services/APIExtention.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

using Tollvar::Analytics::AnalyticMap;
using Tollvar::Analytics::TrackingManager;
using Tollvar::FirebaseService::FirebaseRemote;
using Tollvar::FirebaseService::SkinConfig;
using namespace Tollvar::Analytics::AnalyticID;

namespace {

constexpr int kTabFontSize = 40;
// A tab is 310 wide, so its name has 310 - 2 * 24 = 262 units.
constexpr float kTabPadding = 24;  // canvas units kept to each side of a tab's name

// Without the remote service the callers get a default-built config, so they can read its lists
// with no null check. Hold the returned pointer for as long as a reference into the config is in
// use.
std::shared_ptr<const SkinConfig> Config() {
    if (FirebaseRemote::IsInstanceValid()) return FirebaseRemote::Instance()->GetSkinConfig();
    return std::make_shared<const SkinConfig>();
}

// Without a profile each skin counts as locked.
bool Owned(int id) { return GameData::IsInstanceValid() && GameData::Instance()->CheckSkinUnlock(id); }

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button != nullptr) button->GetGameObject()->SetActive(shown);
}

void TrackSkin(int id, GameSkinState state, LocationTracking place) {
    if (TrackingManager::IsInstanceValid()) TrackingManager::Instance()->TrackGameSkin("Skin", id, state, place);
}

void Shot(eSoundName sound) {
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(sound);
}

// The cells of a page list in cell order: 1..6 (the remote list's length) in rows of three.
int CellCount(const std::vector<int>& list) { return std::clamp(int(list.size()), 1, 6); }

}  // namespace

// ---- prices ----

int SkinPopup::NeededAds(int skinId) { return ShopRules::At(Config()->SkinProgress, skinId, 1, "SkinConfig.SkinProgress"); }

// The price follows the number of owned skins on the coin page: with 2 owned, the next roll costs
// entry 2 of the ladder. The 100 applies when the ladder is empty.
int SkinPopup::CoinPrice() {
    auto config = Config();
    return ShopRules::LadderPrice(config->ListPirceRandom, ShopRules::CountOwned(config->ListSkinRandompage3, Owned), 100,
                                  "SkinConfig.ListPirceRandom");
}

// The same ladder rule as CoinPrice, counted over the diamond page and with a fallback of 3, so
// buying on one page does not raise the price on the other unless a skin is listed on both.
int SkinPopup::DiamondPrice() {
    auto config = Config();
    return ShopRules::LadderPrice(config->ListPriceRandomDiamond, ShopRules::CountOwned(config->ListSkinRandompage2, Owned),
                                  3, "SkinConfig.ListPriceRandomDiamond");
}

// ---- layout ----

void SkinPopup::RegisterTemplate() {
    PopupDef def;
    def.contentSize = {1000, 1820};
    BasePopup::RegisterTemplate<SkinPopup>("Screens/SkinPopup", def);
}

void SkinPopup::BuildContent(engine::UiNode content) {
    namespace ui = engine::ui;
    using engine::Color;
    using engine::UiAnchors;
    // The callbacks below hold this Ref and test it, since a press or page change may arrive after
    // the popup is gone.
    engine::Ref<SkinPopup> self(this);
    AddTitle(content, "SKINS");
    KeepClearOfBanner(content);
    coinText = AddBalance(content, "Coins", "Icons/Coin", -190);
    diamondText = AddBalance(content, "Diamonds", "Icons/Diamond", 190);

    auto stage = AddStage(content, 520, 420, {0, 90}, 330);
    figure.onDanceStart = [] {
        // This shop's figure can go on dancing under the pet shop, so its dance sound is held back
        // while that screen shows.
        if (!CanvasManager::IsInstanceValid() || !CanvasManager::Instance()->IsShowing(eUIName::PetPopup)) Shot(eSoundName::Wee);
    };
    petShopButton = ui::MakeButton(stage, "PetShop", "PETS", "Button", [self] {
        if (self != nullptr) self->PetShopButtonClick();
    }, self).Anchor(UiAnchors::TopLeft()).Size({220, 120}).At({24, -24}).Get<engine::Button>();
    coinAdsButton = ui::MakeButton(stage, "CoinAds", "", "ButtonGreen", [self] {
        if (self != nullptr) self->CoinAdsClick();
    }, self).Anchor(UiAnchors::TopRight()).Size({240, 120}).At({-24, -24}).Get<engine::Button>();
    txtcoinreward = ui::Label(coinAdsButton->GetGameObject()->GetTransform(), "Text", "+0", 44).Get<engine::Text>();

    progress.Build(content, 720, {0, 60});

    // The page tabs: the pager's dots (a dot's second child marks the current page). A tab's
    // name reads the same in both states, bold, inside the tab's rounded edge: only the fill
    // tells the page shown.
    const char* tabNames[kPages] = {"ADS", "DIAMONDS", "COINS"};
    const char* tabObjects[kPages] = {"TabAds", "TabDiamonds", "TabCoins"};
    // Called twice for a tab, on the button and on its mark, because the mark covers the button's
    // own label when it shows.
    auto tabLabel = [](engine::UiNode parent, const char* text) {
        auto label = ui::Label(parent, "Text", text, kTabFontSize, Palette::Night).Offsets({kTabPadding, 0}, {-kTabPadding, 0});
        label.Get<engine::Text>()->SetFontStyle(engine::FontStyle::Bold);
    };
    std::vector<engine::Ref<engine::GameObject>> dots;
    // The tabs sit at x = -320, 0 and 320; at 310 wide they leave a gap of 10.
    for (int i = 0; i < kPages; ++i) {
        auto tabButton = ui::MakeButton(content, tabObjects[i], "", "ButtonGrey", [self, i] {
            if (self == nullptr || self->pager == nullptr) return;
            // The page slides while the marks change at once, so the press is answered before the
            // slide ends.
            self->pager->LerpToPage(i);
            self->pager->SetDots(i);
        }, self).Anchor(UiAnchors::Center()).Size({310, 110}).At({-320.f + 320.f * float(i), -50});
        tabLabel(tabButton, tabNames[i]);
        // Made right after the label, because the pager takes a dot's second child as the mark of
        // the current page.
        auto mark = ui::Panel(tabButton, "Current", UiAnchors::Center(), {310, 110}, "Shop/TabOn");
        mark.RaycastTarget(false);
        tabLabel(mark, tabNames[i]);
        // Pushed in page order: the pager's dot index is the page index.
        dots.push_back(tabButton.Handle());
    }

    // The pages.
    auto view = ui::MakeScrollView(content, "Pages", true, false).Anchor(UiAnchors::Center()).Size({1000, 580}).At({0, -410});
    view.Get<engine::ScrollRect>()->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    scrollRects.push_back(view.Get<engine::ScrollRect>());
    auto pages = view.Find("Viewport/Content");
    pages.Anchor(UiAnchors::Center()).Size({1000, 580}).At({0, 0});
    // Kept in a local because the list pointers below point into it.
    auto config = Config();
    // Page indices start at 0 and the list names at 1: index 0 is the ads page, 1 the diamond page
    // and 2 the coin page. The order must match Page(), the tab names and the lists counted by
    // CoinPrice and DiamondPrice.
    const std::vector<int>* lists[kPages] = {&config->ListSkinRandompage1, &config->ListSkinRandompage2,
                                             &config->ListSkinRandompage3};
    for (int p = 0; p < kPages; ++p) {
        auto page = ui::Group(pages, "Page" + std::to_string(p)).Anchor(UiAnchors::Center());
        // An empty list still gets one cell, and entries after the sixth get none.
        int count = CellCount(*lists[p]);
        for (int k = 0; k < count; ++k) {
            // Rows of three, filled from the top left. Cell k = 4 is column 1 of row 1, so it
            // lands at x = -310 + 310 = 0 and y = 140 - 280 = -140.
            engine::Vector2 at{-310.f + 310.f * float(k % 3), 140.f - 280.f * float(k / 3)};
            Page(p).push_back(ItemSkinShop::Build(page, p + 1, k, at));
        }
    }
    // Gives the roll cells a starting value, because CheckBtn sets them only when a diamond or
    // coin page is opened. It has to follow the loop that fills the pages.
    itemSkinRamdom = itemSkinRamdomPage1;
    pager = view.Add<ScrollSnapRect2>();
    pager->pageDots = dots;
    // Both pager callbacks end in OnPagerPage, which ignores the second report of the same page.
    pager->openTabClick = [self](int page) {
        if (self != nullptr) self->OnPagerPage(page);
    };
    pager->onPageChangeEvent.AddListener([self] {
        if (self != nullptr && self->pager != nullptr) self->OnPagerPage(self->pager->CurrentPageIndex());
    }, self);

    // The action buttons: one shows at a time.
    auto coin = AddAction(content, "RandomCoin", "Button", &SkinPopup::RandomClick);
    randomButton = coin.Get<engine::Button>();
    txtrandom = AddPrice(coin, "Icons/Coin", "RANDOM", 48);
    auto diamond = AddAction(content, "RandomDiamond", "Button", &SkinPopup::RandomDiamondClick);
    randomDiamondButton = diamond.Get<engine::Button>();
    txtDiamondRandom = AddPrice(diamond, "Icons/Diamond", "RANDOM", 48);
    auto ads = AddAction(content, "UnlockAds", "ButtonGreen", &SkinPopup::UnlockWithAds);
    ui::Label(ads, "Text", "WATCH AD", 52);
    adsGetButton = ads.Get<engine::Button>();

    // Starts inactive, as Rolling() reads this object's active flag and would otherwise refuse the
    // first roll.
    che = ui::Blocker(content, "Che").Active(false).Handle();
}

// ---- show ----

void SkinPopup::Init(const Args& args) { BasePopup::Init(args); }

void SkinPopup::OnEnable() {
    // A roll cut short by a close has already paid and given its skin; the badges catch up here.
    for (int p = 0; p < kPages; ++p)
        for (auto& cell : Page(p))
            if (cell != nullptr) cell->CheckSllectSkin(selectedSkin);
    // Ownership may have changed since the last showing, so prices and buttons are worked out
    // again.
    CheckBtn();
    // Lowers the blocker that a roll cut short may have left up; without this the shop would take
    // no input.
    Reopen();
    RefreshCounters();
}

void SkinPopup::Start() {
    if (che != nullptr) engine::UiNode(che).ToFront();  // over the frame's close button too
    RegisterListener(this, EventID::SkinClick, &SkinPopup::OnSkinclick);
    OpenTabClick(0);
    // Comes after OpenTabClick, which dresses the figure in skin 0; the shop opens with the worn
    // skin on the figure.
    UpdateSkinShow();
    StartRoutine("WaitShowScrollRect", WaitShowScrollRect());
    if (txtcoinreward != nullptr) txtcoinreward->SetText("+" + std::to_string(ShopRewards::CoinGetInReward()));
}

void SkinPopup::OnDestroy() { RemoveListener(this, EventID::SkinClick, &SkinPopup::OnSkinclick); }

// The balances are polled, so a change shows up here whichever screen or reward caused it.
void SkinPopup::Update() { RefreshCounters(); }

void SkinPopup::RefreshCounters() {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    // shownCoin_ remembers the amount on the label, so the text is rebuilt only when the balance
    // moves.
    if (coinText != nullptr && shownCoin_ != data->Coin()) coinText->SetText(std::to_string(shownCoin_ = data->Coin()));
    ShowDiamonds();
}

engine::Routine SkinPopup::WaitShowScrollRect() {
    for (auto& view : scrollRects)
        if (view != nullptr) view->GetGameObject()->SetActive(false);
    co_await engine::Wait(0.01);
    // The views are checked again after the wait, as one may have been destroyed in the meantime.
    for (auto& view : scrollRects)
        if (view != nullptr) view->GetGameObject()->SetActive(true);
}

void SkinPopup::PetShopButtonClick() {
    if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::PetPopup);
}

// The blocker doubles as the roll's flag: RandomSkin raises it, and RollEnd or Reopen lowers it.
bool SkinPopup::Rolling() const { return che != nullptr && che->ActiveSelf(); }

// ---- pages ----

std::vector<engine::Ref<ItemSkinShop>>& SkinPopup::Page(int page) {
    return page == 0 ? itemSkinRamdomPage0 : page == 1 ? itemSkinRamdomPage1 : itemSkinRamdomPage2;
}

void SkinPopup::OnPagerPage(int page) {
    // Reopening the page already shown would reset the skin the player is previewing, so a
    // repeated report stops here.
    if (page == tab) return;
    OpenTabClick(page);
    if (pager != nullptr) pager->SetDots(page);  // a drag that settles elsewhere moves the tab marks too
}

void SkinPopup::OpenTabClick(int ids) {
    // Page numbers outside 0 to 2 open the nearest page.
    ids = std::clamp(ids, 0, kPages - 1);
    tab = ids;
    // The first cell's skin, or skin 0 when the page has no cell.
    auto first = [this](int page) { return Page(page).empty() || Page(page)[0] == nullptr ? 0 : Page(page)[0]->idSkin; };
    progress.UpdateProgress(false, 0, 0);  // the bar belongs to a previewed skin of the ads page
    if (ids == 0) {
        for (auto& cell : itemSkinRamdomPage0)
            if (cell != nullptr) cell->CheckSllectSkin(first(0));
        selectedSkin = 0;
    }
    // On the ads page CheckBtn reads selectedSkin, so it must be set before this call. The other
    // two pages do not use it there and set theirs afterwards.
    CheckBtn();
    if (tab == 1 || tab == 2) {
        selectedSkin = first(tab);
        for (auto& cell : Page(tab))
            if (cell != nullptr) cell->CheckSllectSkin(selectedSkin);
    }
    figure.Wear(selectedSkin);
}

void SkinPopup::CheckBtn() {
    // Kept in members because the same numbers are shown on the buttons, compared with the purse
    // on a press and charged by the roll. Call CheckBtn after any change of ownership, or the old
    // price stays in use.
    coinRandom = CoinPrice();
    diamondRandom = DiamondPrice();
    auto anyLocked = [](const std::vector<engine::Ref<ItemSkinShop>>& cells) {
        return std::any_of(cells.begin(), cells.end(),
                           [](const engine::Ref<ItemSkinShop>& c) { return c != nullptr && c->IsValid() && c->IsLocked(); });
    };
    Show(coinAdsButton, false);
    if (tab == 0) {
        Show(randomButton, false);
        Show(randomDiamondButton, false);
        // An owned skin has nothing left to unlock, so the ads page then shows no action button.
        Show(adsGetButton, !Owned(selectedSkin));
    } else if (tab == 1) {
        Show(randomButton, false);
        Show(randomDiamondButton, true);
        Show(adsGetButton, false);
        // From here on OnSkinclick and RollEnd mark the cells of this page.
        itemSkinRamdom = itemSkinRamdomPage1;
        // Once no valid cell is locked there is nothing left to draw, and the button goes away.
        if (anyLocked(itemSkinRamdom)) {
            if (txtDiamondRandom != nullptr) txtDiamondRandom->SetText(std::to_string(diamondRandom));
        } else {
            Show(randomDiamondButton, false);
        }
    } else {
        Show(randomButton, true);
        Show(randomDiamondButton, false);
        Show(adsGetButton, false);
        itemSkinRamdom = itemSkinRamdomPage2;
        if (anyLocked(itemSkinRamdom)) {
            if (txtrandom != nullptr) txtrandom->SetText(std::to_string(coinRandom));
        } else {
            Show(randomButton, false);
        }
    }
}

// ---- preview ----

void SkinPopup::OnSkinclick(int id) {
    selectedSkin = id;
    // On the ads page these are still the cells of the roll page opened last, which is why page 0
    // gets its own loop below.
    for (auto& cell : itemSkinRamdom)
        if (cell != nullptr) cell->CheckSllectSkin(id);
    // The bar counts ads, so it stays hidden on the two roll pages.
    if (tab != 0) progress.UpdateProgress(false, 0, 0);
    if (tab == 0) {
        for (auto& cell : itemSkinRamdomPage0)
            if (cell != nullptr) cell->CheckSllectSkin(id);
        if (Owned(id)) {
            progress.UpdateProgress(false, 0, 0);
            Show(adsGetButton, false);
        } else {
            Show(adsGetButton, true);
            auto record = GameData::IsInstanceValid() ? GameData::Instance()->GetSkinAdsProgressData(id) : nullptr;
            // A skin with no record yet starts at 0. With 2 ads watched of 5 needed the bar reads
            // "2/5".
            progress.UpdateProgress(true, float(record ? record->currentProgress : 0), float(NeededAds(id)));
        }
    }
    figure.Wear(id);
}

// ---- rewarded ads ----

void SkinPopup::UnlockWithAds() {
    // Refuses a second press until the first ad has answered, so one bar step belongs to one ad.
    if (adBusy_) return;
    SetAdBusy(true);
    // Taken now because another skin may be previewed by the time the ad answers; the reward goes
    // to the skin the ad was started for.
    int skin = selectedSkin;
    AnalyticMap extras = {{"skin", int32_t(skin)}};
    engine::Ref<SkinPopup> self(this);
    ShopRewards::ShowReward(LocationTracking::unlock_skin_ads_skin_popup, &extras, [self, skin](bool earned) {
        if (self == nullptr) return;
        SkinPopup* popup = self.Get();
        // Comes before the checks below, so an ad that was not earned frees the buttons too.
        popup->SetAdBusy(false);
        if (!earned || !GameData::IsInstanceValid()) return;
        auto data = GameData::Instance();
        int need = NeededAds(skin);
        auto record = data->GetSkinAdsProgressData(skin);
        // Counts the ad just watched: with 2 on record and 3 needed, watched is 3 and the skin is
        // unlocked in this same decision.
        int watched = (record ? record->currentProgress : 0) + 1;
        // The bonus, the progress and (at the last ad) the skin are one decision.
        Wallet::Decision decision("skin " + std::to_string(skin) + " by ads");
        decision.CreditAdBonus(LocationTracking::bonus_skin_ads_skin_popup).SkinAdsProgress(skin, watched);
        if (watched >= need) decision.UnlockSkin(skin).SelectSkin(skin);
        // When the wallet refuses, nothing was given, so the bar stays as it is and nothing is
        // tracked.
        if (!Wallet::Make(decision)) return;
        if (watched < need) {
            // The bar shows the previewed skin, so it moves only if that is still the skin the ad
            // was for.
            if (popup->selectedSkin == skin) popup->progress.UpdateProgress(true, float(watched), float(need));
            return;
        }
        // The decision also selected the skin, so previewing the selected one hides the bar and
        // the ad button.
        popup->OnSkinclick(data->SkinSelectedID());
        popup->CheckBtn();
        PostEvent(popup, EventID::UpdateSkin);
        TrackSkin(skin, GameSkinState::unlock, LocationTracking::unlock_by_ads_skin_popup);
        TrackSkin(skin, GameSkinState::select, LocationTracking::unlock_by_ads_skin_popup);
    });
}

void SkinPopup::CoinAdsClick() {
    if (adBusy_) return;
    SetAdBusy(true);
    engine::Ref<SkinPopup> self(this);
    ShopRewards::ShowReward(LocationTracking::coin_ads_shop_skin, nullptr, [self](bool earned) {
        if (self == nullptr) return;
        // Freed whatever the outcome, so that a cancelled ad can be tried again.
        self->SetAdBusy(false);
        if (!earned) return;
        ShopRewards::PayCoinReward(LocationTracking::bonus_coin_ads_skin_popup, LocationTracking::skin_popup);
    });
}

void SkinPopup::UnlockWithDiamond() {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    int price = Config()->DiamondUnlockSkin;
    // Checked first so that a short purse leads to the popup and no decision is started.
    if (data->Diamond() < price) {
        if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::NotEnoughCoinPopup, {false});
        return;
    }
    // Payment, unlock and selection are one decision, so the diamonds cannot go without the skin
    // arriving.
    Wallet::Decision decision("skin " + std::to_string(selectedSkin) + " for diamonds");
    decision.Spend(ItemResourceType::Diamond, price, LocationTracking::unlock_by_diamond_skin_popup)
        .UnlockSkin(selectedSkin)
        .SelectSkin(selectedSkin);
    if (!Wallet::Make(decision)) return;
    OnSkinclick(data->SkinSelectedID());
    PostEvent(this, EventID::UpdateData);
    PostEvent(this, EventID::UpdateSkin);
}

// ---- the random roll ----

void SkinPopup::RandomClick() {
    // A second roll would clear skinCanRandom while the first is still walking over it.
    if (Rolling() || !GameData::IsInstanceValid()) return;
    // Compared with the price stored by CheckBtn, the one on the button. The popup's argument is
    // true when coins are short and false when diamonds are.
    if (GameData::Instance()->Coin() >= coinRandom)
        StartRoutine("RandomSkin", RandomSkin(false));
    else if (CanvasManager::IsInstanceValid())
        CanvasManager::Instance()->Push(eUIName::NotEnoughCoinPopup, {true});
}

void SkinPopup::RandomDiamondClick() {
    if (Rolling() || !GameData::IsInstanceValid()) return;
    if (GameData::Instance()->Diamond() >= diamondRandom)
        StartRoutine("RandomSkin", RandomSkin(true));
    else if (CanvasManager::IsInstanceValid())
        CanvasManager::Instance()->Push(eUIName::NotEnoughCoinPopup, {false});
}

// Returns false when the wallet refuses the decision; nothing has been tracked then, and the
// caller must not start the walk.
bool SkinPopup::CommitRoll(int skinId, bool isDiamond, int price) {
    // The price and the skin change hands together; the walk after it only shows the draw.
    Wallet::Decision decision("random skin " + std::to_string(skinId));
    if (price > 0)
        decision.Spend(isDiamond ? ItemResourceType::Diamond : ItemResourceType::Coin, price,
                       isDiamond ? LocationTracking::random_skin_diamond : LocationTracking::random_skin_coin);
    if (!Wallet::Make(decision.UnlockSkin(skinId).SelectSkin(skinId))) return false;
    // Tracked after the wallet has accepted, so a refused roll leaves no unlock in the statistics.
    TrackSkin(skinId, GameSkinState::unlock,
              isDiamond ? LocationTracking::unlock_by_diamond_skin_popup : LocationTracking::unlock_by_coin_skin_popup);
    TrackSkin(skinId, GameSkinState::select, LocationTracking::skin_popup);
    return true;
}

void SkinPopup::Pulse(const engine::Ref<ItemSkinShop>& cell) {
    ++pulseCount;
    Shot(eSoundName::NeatCollect);
    if (cell == nullptr) return;
    engine::Ref<engine::Transform> t(cell->GetGameObject()->GetTransform());
    // A pulse still running on this cell is stopped first, or two tweens would drive the same
    // scale.
    engine::Tweens::KillByTarget(t);
    // Two yoyo loops of 0.075 seconds: up to 1.1 and back, 0.15 seconds in all.
    engine::Tweens::DOScale(t, 1.1f, 0.075f).SetEase(engine::Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
}

// Draws and commits the winner first, then walks a highlight over the cells until it stops there.
// Each way out goes through RollEnd, because the blocker raised here would otherwise stay up and
// Rolling() would refuse the next press.
engine::Routine SkinPopup::RandomSkin(bool isDiamond) {
    skinCanRandom.clear();
    pulseCount = 0;
    if (che != nullptr) che->SetActive(true);
    // The page's locked skins, one cell per skin (a short remote list repeats its last skin).
    std::vector<int> seen;
    for (auto& cell : isDiamond ? itemSkinRamdomPage1 : itemSkinRamdomPage2) {
        if (cell == nullptr || !cell->IsValid() || !cell->IsLocked()) continue;
        // A skin found in two cells would otherwise have twice the chance of being drawn.
        if (std::find(seen.begin(), seen.end(), cell->idSkin) != seen.end()) continue;
        seen.push_back(cell->idSkin);
        skinCanRandom.push_back(cell);
    }
    // Shuffled so that the highlight jumps around the page and does not follow the cell order.
    Tollvar::FirebaseService::APIExtention::Shuffle(skinCanRandom);
    auto data = GameData::Instance();
    if (skinCanRandom.empty() || data == nullptr) {
        RollEnd();
        co_return;
    }
    // With a single candidate there is nothing to walk over, so the roll ends on the next frame.
    if (skinCanRandom.size() == 1) {
        Shot(eSoundName::NeatCollect);
        CommitRoll(skinCanRandom[0]->idSkin, isDiamond, 0);
        co_await engine::NextFrame();
        RollEnd();
        co_return;
    }
    int count = int(skinCanRandom.size());
    // The upper bound is exclusive, so target is a valid index from 0 to count - 1.
    int target = engine::Random::Range(0, count);
    int won = skinCanRandom[size_t(target)]->idSkin;
    // A refused payment ends the roll before a single cell has pulsed.
    if (!CommitRoll(won, isDiamond, isDiamond ? diamondRandom : coinRandom)) {
        RollEnd();
        co_return;
    }
    int turn = 0;
    // Two full passes, then a third that stops at the target, so the walk makes 2 * count + target
    // pulses. With 4 cells and target 2 that is 4 + 4 + 2 = 10 pulses before it stops on cell 2.
    for (int i = 0; i < count;) {
        auto cell = skinCanRandom[size_t(i)];
        // Tested before the pulse, so in the last pass the winner is not pulsed again.
        if (turn == 2 && i == target) {
            if (cell != nullptr) {
                engine::Ref<engine::Transform> t(cell->GetGameObject()->GetTransform());
                engine::Tweens::KillByTarget(t);
                // The stopped tween may have left the cell anywhere between its normal size and
                // 1.1.
                t->SetLocalScale({1, 1, 1});
            }
            int worn = data->SkinSelectedID();
            // Tells other listeners which skin is worn now that the walk has reached it; the
            // profile has held it since CommitRoll.
            PostEvent(this, EventID::SkinClick, worn);
            OnSkinclick(worn);
            PostEvent(this, EventID::UpdateData);
            PostEvent(this, EventID::UpdateSkin);
            co_await engine::NextFrame();
            break;
        }
        Pulse(cell);
        co_await engine::Wait(timeRandomDelay);
        // The last cell of the first two passes sends the walk back to cell 0. In the third pass i
        // just moves on, and since target is below count the loop ends at the break above.
        if (turn < 2 && i == count - 1) {
            ++turn;
            i = 0;
        } else {
            ++i;
        }
    }
    RollEnd();
}

void SkinPopup::RollEnd() {
    Shot(eSoundName::SuccessMarbles);
    Shot(eSoundName::Wee);
    // Read from the profile and not from the roll, so the cells show what is really worn even when
    // the roll was refused.
    int worn = GameData::IsInstanceValid() ? GameData::Instance()->SkinSelectedID() : 0;
    OnSkinclick(worn);
    PostEvent(this, EventID::SkinClick, worn);
    for (auto& cell : itemSkinRamdom)
        if (cell != nullptr) cell->CheckSllectSkin(worn);
    PostEvent(this, EventID::UpdateData);
    PostEvent(this, EventID::UpdateSkin);
    if (che != nullptr) che->SetActive(false);
    // Recounts the owned skins, so the next price is that of the new count.
    CheckBtn();
}

}  // namespace GameTool
