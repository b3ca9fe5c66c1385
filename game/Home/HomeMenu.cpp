/*
 * Builds the home menu's widget tree and runs it: the currency bar, the mode cards, the row of
 * shop buttons and the two figures that keep changing skins. The template builder fills the menu's
 * fields, Awake hooks clicks to the buttons it finds there, and Start deals modes to the cards and
 * sets the figures going. Clicks on the bottom row end in a popup pushed through CanvasManager.
 * The two figures share one pool of skin ids, indexSkin, from which a shown skin is taken out
 * until its turn is over.
 */
#include "Home/HomeMenu.h"

#include <algorithm>

#include "Data/Profile/GameData.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Content/TextData.h"
#include "GameTool/Utils.h"
#include "Home/HomeStyle.h"
#include "Home/ItemSelectModeController.h"
#include "Home/ModeRules.h"
#include "Presentation/Effects/CurrencyManager.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Services/Api/CanvasDetechBanner.h"
#include "Services/FirebaseRemote.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

using Tollvar::FirebaseService::DataConfig;
using Tollvar::FirebaseService::FirebaseRemote;
using Tollvar::FirebaseService::SelectModeConfig;

HomeMenu::HomeMenu() {
    // Starts the pool with the ids 0 to kPreviewSkins - 1. It needs at least two, because one
    // figure holds an id while the other draws.
    for (int id = 0; id < kPreviewSkins; ++id) indexSkin.push_back(id);
}

void HomeMenu::Init(const Args& args) { SingletonUI::Init(args); }

void HomeMenu::Awake() {
    SingletonUI::Awake();
    // A duplicate of the singleton stops here, before it hooks a button or touches the profile.
    if (IsDuplicate()) return;
    engine::Ref<HomeMenu> self(this);
    // A field that is still null is passed over in silence, so the template has to fill the button
    // fields before Awake runs.
    auto hook = [&](const engine::Ref<engine::Button>& button, void (HomeMenu::*click)()) {
        if (button != nullptr) button->onClick.AddListener([self, click] {
            if (self != nullptr) ((*self).*click)();
        }, self);
    };
    hook(skinShopButton, &HomeMenu::OpenSKinPopup);
    hook(petShopButton, &HomeMenu::OpenPetPopup);
    hook(spinButton, &HomeMenu::OpenSpinPopup);
    hook(challengeModeButton, &HomeMenu::ChallengeModeButtonClick);
    if (FirebaseRemote::IsInstanceValid())
        ApplyRemoteUnlockRule(FirebaseRemote::Instance()->GetSelectModeConfig()->CheckVictoryUnlockMode);
}

// Works in one direction: a remote value of false switches the profile's flag off, while true
// leaves the flag as it is and never switches it on.
void HomeMenu::ApplyRemoteUnlockRule(bool remoteCheckVictoryUnlockMode) {
    if (!remoteCheckVictoryUnlockMode && GameData::IsInstanceValid() && GameData::Instance()->CheckVictoryUnlockMode())
        GameData::Instance()->SetCheckVictoryUnlockMode(false);
}

void HomeMenu::Start() {
    SetDataForSelectMode();
    if (MixSkinManager::IsInstanceValid())
        for (auto& figure : skinShopBtnGraphic)
            if (figure != nullptr) MixSkinManager::Instance()->SetAnimation(figure, "idle", true, 1, nullptr);
    // One rotation for each figure. Both draw from the same pool, so they don't show the same skin
    // at the same time.
    StartRoutine("RandomSkinShopBtn", RandomSkinShopBtn(0));
    StartRoutine("RandomSkinShopBtn", RandomSkinShopBtn(1));
}

void HomeMenu::SetDataForSelectMode() {
    // Without the remote service the cards are still dealt, from default-constructed order and
    // prices.
    if (!FirebaseRemote::IsInstanceValid()) {
        SetDataForSelectMode(DataConfig{}, std::make_shared<const SelectModeConfig>());
        return;
    }
    auto remote = FirebaseRemote::Instance();
    SetDataForSelectMode(*remote->GetDataConfig(), remote->GetSelectModeConfig());
}

// Deals the modes to the cards in the sequence CardOrder returns. If it returns three entries,
// cards 0 to 2 are set up with them and the cards after those are hidden. Without a profile the
// row count passed on is 0.
void HomeMenu::SetDataForSelectMode(const DataConfig& order, std::shared_ptr<const SelectModeConfig> prices) {
    int rows = GameData::IsInstanceValid() ? int(GameData::Instance()->mapModeResourceData.ListInfoMap.size()) : 0;
    std::vector<int> shown = ModeRules::CardOrder(order.OderOfMode, rows, int(listItemSelectModeControl.size()));
    for (size_t i = 0; i < listItemSelectModeControl.size(); ++i) {
        auto& card = listItemSelectModeControl[i];
        if (card == nullptr) continue;
        bool used = i < shown.size();
        card->GetGameObject()->SetActive(used);
        if (!used) continue;
        // The card's own place, as opposed to shown[i], which is what it displays. It is set
        // first, so it is already in place when SetupStart runs.
        card->oderMode = int(i);
        card->SetupStart(shown[i], prices);
    }
}

void HomeMenu::OpenSKinPopup() {
    if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::SkinPopup, {true});
}
void HomeMenu::OpenPetPopup() {
    if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::PetPopup, {true});
}
void HomeMenu::OpenSpinPopup() {
    if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::SpinPopup, {true});
}
void HomeMenu::ChallengeModeButtonClick() {
    if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::ChallengePopup);
}
void HomeMenu::OpenSettingPopup() {
    if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::SettingPopup, {true});
}

void HomeMenu::SetActiveBlockClick(bool value) {
    if (blockClickObj != nullptr) blockClickObj->SetActive(value);
}

// A latch against double starts: the call that finds modeStarting_ false sets it and gets true,
// and later calls get false. A caller must start its mode only on true.
bool HomeMenu::BeginModeStart() {
    if (modeStarting_) return false;
    modeStarting_ = true;
    return true;
}

// One turn of a shop figure: draw an id, wear it, wait, give it back and start the next turn. With
// 0 to 4 in the pool and figure 0 wearing 3, figure 1 draws from 0, 1, 2 and 4.
engine::Routine HomeMenu::RandomSkinShopBtn(int index) {
    int id = Utils::GetRandom(indexSkin);
    (index == 0 ? random1 : random2) = id;
    if (auto it = std::find(indexSkin.begin(), indexSkin.end(), id); it != indexSkin.end()) indexSkin.erase(it);
    if (size_t(index) < skinShopBtnGraphic.size() && MixSkinManager::IsInstanceValid() && skinShopBtnGraphic[size_t(index)] != nullptr)
        MixSkinManager::Instance()->SetSkinSkeleton(skinShopBtnGraphic[size_t(index)], {"Char/B" + std::to_string(id)});
    co_await engine::WaitRealtime(engine::Random::Range(4, 7));
    // The id goes back before the next turn starts. Without this the pool would lose an id every
    // turn and run empty. It also means the figure may draw the same skin again.
    indexSkin.push_back(index == 0 ? random1 : random2);
    StartRoutine("RandomSkinShopBtn", RandomSkinShopBtn(index));
}

// ---- layout ----

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::TextAnchor;
using engine::UiAnchors;
using engine::UiNode;


const auto Bold = HomeStyle::Bold;

// A counter of the currency bar: a button (it opens the not-enough popup) with the icon where
// the reward flights land and the shown balance.
engine::Ref<engine::Button> Counter(UiNode bar, const char* name, float left, float width, const char* icon,
                                    Color color, TextType type) {
    auto panel = ui::MakeButton(bar, name, "", "Panel").Anchor(UiAnchors::TopLeft()).Size({width, 120}).At({left, -70});
    ui::Panel(panel, "Icon", UiAnchors::Left(), {96, 96}, icon).At({32, 0}).RaycastTarget(false);
    // The icon covers 32 to 128 from the left and the plus the last 64 units, so the insets of 140
    // and 84 leave 12 and 20 units free around the number.
    auto value = Bold(ui::Label(panel, "Value", "0", 56, color, TextAnchor::MiddleLeft)).Offsets({140, 0}, {-84, 0});  // clear of the plus
    value.Add<TextData>()->textType = type;
    auto plus = ui::Panel(panel, "Plus", UiAnchors::Right(), {52, 52}, "ButtonGreen").At({-12, 0}).RaycastTarget(false);
    Bold(ui::Label(plus, "Text", "+", 44, HomeStyle::Ink()));
    return panel.Get<engine::Button>();
}

// A button of the bottom row: its picture above its name.
UiNode BottomButton(UiNode row, const char* name, const char* label, const char* sprite, float x, float width) {
    auto button = ui::MakeButton(row, name, "", sprite).Anchor(UiAnchors::BottomLeft()).Size({width, 220}).At({x, 0});
    Bold(ui::Label(button, "Label", label, 40, Palette::Night))
        .Anchor(UiAnchors::StretchBottom())
        .Size({-16, 60})
        .At({0, 18});
    return button;
}

}  // namespace

// Registers a builder that makes the tree under the given parent. The HomeMenu component is added
// to the root first, so that its fields can be filled as the widgets are made.
void HomeMenu::RegisterTemplate() {
    engine::Templates::Register("Screens/HomeMenu", [](engine::Transform* parent) {
        auto root = ui::Group(parent, "HomeMenu");
        auto menu = root.Add<HomeMenu>();

        // The currency bar.
        auto bar = ui::Group(root, "CurrencyBar");
        auto currency = bar.Add<CurrencyManager>();
        currency->animator = bar.Add<engine::Animator>("CurrencyBar");
        currency->coinButton = Counter(bar, "CoinCounter", 40, 420, "Icons/Coin", HomeStyle::Coin(), TextType::Coin);
        currency->diamondButton = Counter(bar, "DiamondCounter", 480, 420, "Icons/Diamond", HomeStyle::Diamond(), TextType::Diamond);
        auto setting = ui::MakeButton(bar, "SettingButton", "", "ButtonGrey").Anchor(UiAnchors::TopRight()).Size({120, 120}).At({-40, -70});
        ui::Panel(setting, "Gear", UiAnchors::Center(), {72, 72}, "Gear").RaycastTarget(false);
        ui::Panel(setting, "Hub", UiAnchors::Center(), {26, 26}, "Circle", Palette::Night).RaycastTarget(false);
        // The bar and the menu hold the same settings button, so a change to it reaches both.
        currency->settingButton = setting.Get<engine::Button>();
        menu->settingButton = currency->settingButton;

        // The mode cards, two a row; an odd last card sits in the middle.
        auto cards = ui::Group(root, "Modes").Anchor(UiAnchors::StretchTop()).Size({-80, 1280}).At({0, -214});
        // Two cards and a gap make 1000 units, the width left by the group's -80 on a root 1080
        // wide. Four rows need 4 x 300 + 3 x 20 = 1260 units, which fits the group's 1280.
        constexpr float kCardW = 490, kCardH = 300, kGap = 20;
        for (int i = 0; i < kCards; ++i) {
            int rowIndex = i / 2, column = i % 2;
            bool alone = i == kCards - 1 && kCards % 2 == 1;
            // The columns stand at -255 and 255, half of 490 + 20 to either side. Card 3 is row 1,
            // column 1, so it lands at x = 255, y = -320. With seven cards, the last (i = 6) would
            // take x = 0 in row 3.
            float x = alone ? 0 : (column == 0 ? -1 : 1) * (kCardW + kGap) / 2;
            auto card = ItemSelectModeController::Build(cards, "Mode" + std::to_string(i), {kCardW, kCardH});
            card.Anchor(UiAnchors::Top()).At({x, -rowIndex * (kCardH + kGap)});
            // The order of adding matters: SetDataForSelectMode gives the card at index i the i-th
            // mode shown.
            menu->listItemSelectModeControl.push_back(card.Get<ItemSelectModeController>());
        }

        // The shop, pet, wheel and challenge buttons, above the banner.
        auto row = ui::Group(root, "Buttons").Anchor(UiAnchors::StretchBottom()).Size({-80, 220}).At({0, 176});
        // Without a banner the row keeps a plain margin; while one is up it stands clear of it.
        Tollvar::CanvasDetechBanner::AddAnchorMode(row.GetRectTransform(), {0, 60}, {0, 176});
        // The four buttons have fixed places with 20 units between them: 316 + 210 + 210 + 204 and
        // three gaps make 1000. Widening one means moving those to its right.
        auto skins = BottomButton(row, "SkinShopButton", "SKINS", "ButtonGreen", 0, 316);
        for (int i = 0; i < 2; ++i) {
            auto figure = ui::Group(skins, i == 0 ? "Figure0" : "Figure1").Anchor(UiAnchors::Center()).Size({10, 10}).At({i == 0 ? -66.f : 66.f, -8});
            auto skeleton = figure.Add<engine::SkeletonGraphic>("Crew/Character");
            skeleton->SetUnitScale(96);
            skeleton->SetRaycastTarget(false);
            // The position in this list is the index RandomSkinShopBtn works with, so the left
            // figure is 0 and the right one 1.
            menu->skinShopBtnGraphic.push_back(skeleton);
        }
        auto pets = BottomButton(row, "PetShopButton", "PETS", "Button", 336, 210);
        ui::Panel(pets, "Icon", UiAnchors::Center(), {110, 110}, "Icons/Pet_0").At({0, 24}).RaycastTarget(false);
        auto wheel = BottomButton(row, "SpinButton", "WHEEL", "Button", 566, 210);
        ui::Panel(wheel, "Disc", UiAnchors::Center(), {116, 116}, "WheelDisc").At({0, 26}).RaycastTarget(false);
        ui::Panel(wheel, "Rim", UiAnchors::Center(), {116, 116}, "WheelRim").At({0, 26}).RaycastTarget(false);
        ui::Panel(wheel, "Hub", UiAnchors::Center(), {34, 34}, "WheelHub").At({0, 26}).RaycastTarget(false);
        auto challenge = BottomButton(row, "ChallengeButton", "CHALLENGE", "ButtonRed", 796, 204);
        ui::Panel(challenge, "Icon", UiAnchors::Center(), {100, 100}, "MostPlayedBadge").At({0, 26}).RaycastTarget(false);
        Bold(ui::Label(ui::Group(challenge, "IconText").Anchor(UiAnchors::Center()).Size({100, 80}).At({0, 26}), "Text", "VS", 44,
                       HomeStyle::Ink()));
        menu->skinShopButton = skins.Get<engine::Button>();
        menu->petShopButton = pets.Get<engine::Button>();
        menu->spinButton = wheel.Get<engine::Button>();
        menu->challengeModeButton = challenge.Get<engine::Button>();

        // Made last, so that it lies over the rest of the menu, and kept off until
        // SetActiveBlockClick turns it on.
        menu->blockClickObj = ui::Blocker(root, "BlockClick").Active(false).Handle();
        return root.Handle();
    });
}

}  // namespace GameTool
