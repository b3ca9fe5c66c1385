/*
 * Drives one mode card from set-up to scene load. SetupStart stores the config, then fills in the
 * map row, the price and the lock display, in that order because each step reads what the one
 * before it set. A tap repeats the same checks against the saved record, then refuses, sells the
 * unlock or starts the mode. Payments go through a Wallet decision that carries the price and the
 * profile change together, while free starts leave the bookkeeping to ModeRouting. The card's own
 * flag and the claim held by HomeMenu keep a second start out.
 */
#include "Home/ItemSelectModeController.h"

#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Screens/ToastMgr.h"
#include "Home/HomeMenu.h"
#include "Home/HomeStyle.h"
#include "Home/ModeRouting.h"
#include "Home/ModeRules.h"
#include "Presentation/Effects/RewardFlight.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

using Tollvar::Analytics::TrackingManager;
using Tollvar::FirebaseService::FirebaseRemote;
using Tollvar::FirebaseService::SelectModeConfig;
namespace AID = Tollvar::Analytics::AnalyticID;

namespace {

// Tolerates an unset reference, so the display code can run on a card that lacks some of its
// parts.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// Replaces the first {0} only: "Complete {0}" with "Night 2" gives "Complete Night 2". A pattern
// without the mark comes back as it is.
std::string Fill(std::string pattern, const std::string& value) {
    auto at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

void Toast(const std::string& message) {
    if (ToastMgr::IsInstanceValid()) ToastMgr::Instance()->Show(message);
}

void Sound(eSoundName sound) {
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(sound);
}

// Points into the profile singleton, or is null without one, so callers test it before looking up
// a row.
const MapModeResourceData* Maps() {
    return GameData::IsInstanceValid() ? &GameData::Instance()->mapModeResourceData : nullptr;
}

// The price of the mode, tracked at the home menu with `what` (unlock or play) naming the mode.
Wallet::Decision& Charge(Wallet::Decision& decision, int price, const char* what, ModeGameType mode, Wallet::Shown shown) {
    // A mode without a row is still charged; its tracked name is then empty.
    const InfoMap* row = Maps() != nullptr ? Maps()->GetInfoMap(mode) : nullptr;
    Tollvar::Analytics::AnalyticMap extras{{what, row != nullptr ? row->ModeText : std::string()}};
    return decision.Spend(ItemResourceType::Diamond, price, AID::LocationTracking::main_menu, shown, &extras);
}

// The night's statistics record inside a decision's copy of the profile.
LevelPlayInfoData* NightRecord(GameDataSave& d, int night) {
    // Finds the record by night and appends a locked one with zero counts if there is none, so a
    // change made through the result never lacks a target. The list keeps ownership; the pointer
    // is for use inside the change only.
    for (auto& record : d.ListLevelPlayInfoData)
        if (record && record->levelId == night) return record.get();
    d.ListLevelPlayInfoData.push_back(std::make_shared<LevelPlayInfoData>(false, night, 0, 0, 0, 0, 0, 0, 0));
    return d.ListLevelPlayInfoData.back().get();
}

}  // namespace

// ---- set-up and display ----

void ItemSelectModeController::SetupStart(int idMode) {
    // Without the remote service the card runs on the default config.
    auto config = FirebaseRemote::IsInstanceValid() ? FirebaseRemote::Instance()->GetSelectModeConfig()
                                                    : std::make_shared<const SelectModeConfig>();
    SetupStart(idMode, std::move(config));
}

void ItemSelectModeController::SetupStart(int idMode, std::shared_ptr<const SelectModeConfig> config) {
    // Null becomes a default config, because GetDiamondUnlockMode dereferences config_ without a
    // test.
    config_ = config != nullptr ? std::move(config) : std::make_shared<const SelectModeConfig>();
    indexOfMode = idMode;
    // A card that is set up again may start again.
    starting_ = false;
    SetupData();
    GetDiamondUnlockMode();
    CheckUnlockMode();
    // Set-up can run more than once on a card; the flag keeps the listener single, so one tap does
    // not count as several clicks.
    if (itemButton != nullptr && !listening_) {
        listening_ = true;
        engine::Ref<ItemSelectModeController> self(this);
        // The mode is read from infoMap at the moment of the click, so a later set-up with another
        // row needs no new listener.
        itemButton->onClick.AddListener([self] {
            if (self != nullptr) self->SelectModeButtonClick(self->infoMap.modeGameType);
        }, self);
    }
}

// Copies the map row into infoMap and draws the parts that do not depend on the player's progress.
// A missing row leaves an empty InfoMap, and the drawing still runs with it.
void ItemSelectModeController::SetupData() {
    const InfoMap* row = Maps() != nullptr ? Maps()->GetInfoMap(indexOfMode) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("ItemSelectModeController: the map table has no row " + std::to_string(indexOfMode));
        infoMap = InfoMap{};
    } else {
        // A copy, so that the coming-soon mark set below stays on this card and does not reach the
        // shared table. The play count of 1 passed to SceneFor asks for the scene of a repeat
        // play, so the tutorial scene does not decide the answer.
        infoMap = *row;
        // A mode whose scene is still a shell shows as coming soon: it neither starts nor sells.
        if (ModeRouting::IsShellScene(ModeRouting::SceneFor(infoMap.modeGameType, 1))) infoMap.isCommingSoon = true;
    }
    // Named by its night, for automation ("ModeNight1" is the key night's card wherever it sits).
    if (row != nullptr) GetGameObject()->SetName("Mode" + engine::EnumName(infoMap.modeGameType));
    if (bgImage != nullptr) bgImage->SetSprite(infoMap.ModeIMG);
    if (emblemImage != nullptr) {
        std::string emblem = infoMap.ModeIMG + "_Emblem";
        // Not every picture has an emblem; without one the image is cleared and hidden, so a card
        // set up again does not keep the emblem of its former row.
        bool has = engine::SpriteLibrary::Has(emblem);
        emblemImage->SetSprite(has ? emblem : "");
        emblemImage->GetGameObject()->SetActive(has);
    }
    // The number comes from the card's position on the screen, not from its night: oderMode 2
    // gives "3." whichever mode sits there. A position outside the array gives a title without a
    // number.
    int prefix = oderMode >= 0 && oderMode < int(indexModeText.size()) ? oderMode : -1;
    if (prefix < 0) engine::Log::Warning("ItemSelectModeController: no title number for position " + std::to_string(oderMode));
    Write(titleText, (prefix >= 0 ? indexModeText[size_t(prefix)] : std::string()) + infoMap.ModeText);
    Show(mostPlayerObj, infoMap.isMostPlayer);
}

void ItemSelectModeController::GetDiamondUnlockMode() {
    // The two rules have separate price lists, both read at the row index. The chosen price is
    // kept in diamondUnlockMode, which the lock display, the progress bar and both payments use,
    // so they agree on one number.
    diamondUnlockMode = UseDiamondPlayMode() ? ModeRules::PriceAt(config_->DiamondPlayMode, indexOfMode, "DiamondPlayMode")
                                             : ModeRules::PriceAt(config_->DiamondUnlockNight, indexOfMode, "DiamondUnlockNight");
    Write(diamondSpendPlayModeText, std::to_string(diamondUnlockMode));
}

std::shared_ptr<LevelPlayInfoData> ItemSelectModeController::Record(int night) const {
    return GameData::IsInstanceValid() ? GameData::Instance()->GetLevelPlayInfoData(night) : nullptr;
}

// Without a profile the rule counts as off.
bool ItemSelectModeController::CheckVictoryUnlock() const {
    return GameData::IsInstanceValid() && GameData::Instance()->CheckVictoryUnlockMode();
}

// Returns a copy of the record and, as a side effect, sets infoMapPrevious, whose name the
// "Complete ..." texts use. It is cleared first, so no name remains from an earlier call.
LevelPlayInfoData ItemSelectModeController::PreviousRecord(int previousIndex) {
    infoMapPrevious = InfoMap{};
    if (previousIndex < 0) return LevelPlayInfoData{};
    if (const InfoMap* row = Maps() != nullptr ? Maps()->GetInfoMap(previousIndex) : nullptr) infoMapPrevious = *row;
    auto record = Record(previousIndex);
    return record != nullptr ? *record : LevelPlayInfoData{};
}

void ItemSelectModeController::ShowComingSoon() {
    Show(lockObject, true);
    Show(unlockedObject, false);
    Show(progressObj, false);
    Write(infoLockText, "COMING SOON!!!");
}

// Picks the lock display from the rule and the saved record. Both groups are hidden first and at
// most one is shown again, since their PLAY and price marks share the bottom right corner. Run it
// again after anything that changes the record, the price or the rule.
void ItemSelectModeController::CheckUnlockMode() {
    Show(lockGroupObject, false);
    Show(lockSpendDiamondGroupObject, false);
    auto data = Record(static_cast<int>(infoMap.modeGameType));
    // Without a record both groups stay hidden and the counts and progress keep their former text.
    if (data == nullptr) return;
    // A free mode is unlocked in the profile the first time its card is displayed, so the later
    // checks need only levelUnlocked.
    if (infoMap.isUnlockFree && !data->levelUnlocked) {
        data->levelUnlocked = true;
        GameData::Instance()->SetLevelPlayInfoData(*data);
    }
    const auto* maps = Maps();
    // An index of -1 means no previous row; PreviousRecord then answers with a fresh record.
    int previous = maps != nullptr ? ModeRules::PreviousIndex(maps->ListInfoMap, indexOfMode, ModeRules::PreviousFilter::Display) : -1;
    LevelPlayInfoData previousData = PreviousRecord(previous);
    Write(winCountText, std::to_string(data->victoryCount));
    Write(loseCountText, std::to_string(data->loseCount));

    if (UseDiamondPlayMode()) {
        // Coming soon first, whatever its price: a free coming-soon card must not look playable.
        Show(lockSpendDiamondGroupObject, true);
        if (infoMap.isCommingSoon) {
            Show(lockSpendDiamondGroupObject, false);
            Show(lockGroupObject, true);
            ShowComingSoon();
        } else if (diamondUnlockMode <= 0) {
            Show(dimObj, false);
            Show(lockSpendDiamondGroupObject, false);
        }
    } else {
        Show(lockGroupObject, true);
        // Coming soon first: an unlocked coming-soon mode still cannot be played.
        if (infoMap.isCommingSoon) {
            ShowComingSoon();
        } else if (data->levelUnlocked) {
            Show(lockObject, false);
            Show(unlockedObject, true);
            Show(progressObj, false);
            Write(infoLockText, "");
        } else if (CheckVictoryUnlock() && previousData.victoryCount <= 0) {
            // The previous win comes before the price: with the rule on and no win there, the card
            // names that mode and offers no purchase. One win is enough to move on to the price.
            Show(lockObject, true);
            Show(unlockedObject, false);
            Show(progressObj, false);
            Write(infoLockText, Fill("Complete {0}", infoMapPrevious.ModeText));
        } else {
            UpdateUnlockWithDiamondUnlock(*data);
        }
    }
    UpdateProgress();
}

void ItemSelectModeController::UpdateUnlockWithDiamondUnlock(LevelPlayInfoData& data) {
    // A price of zero or less needs no purchase: the unlock is saved while the card is being
    // displayed, and PLAY appears at once.
    if (diamondUnlockMode <= 0) {
        data.levelUnlocked = true;
        if (GameData::IsInstanceValid()) GameData::Instance()->SetLevelPlayInfoData(data);
        Show(lockObject, false);
        Show(unlockedObject, true);
        Show(progressObj, false);
        Write(infoLockText, "");
        return;
    }
    Show(lockObject, true);
    Show(unlockedObject, false);
    Show(progressObj, true);
    Write(infoLockText, Fill("UNLOCK WITH {0} DIAMONDS", std::to_string(diamondUnlockMode)));
}

void ItemSelectModeController::UpdateProgress() {
    // With a price of 200, a balance of 50 gives 50 / 200 * 130 = 32.5 units, and 300 gives the
    // full 130. The price is tested before the division, so zero never divides, and the float
    // casts keep the fraction.
    int d = GameData::IsInstanceValid() ? GameData::Instance()->Diamond() : 0;
    int p = diamondUnlockMode;
    Write(progressValueText, std::to_string(d) + "/" + std::to_string(p));
    if (fillProgressImage == nullptr) return;
    // No price is a full bar; a balance below zero an empty one.
    float width = p <= 0 || d >= p ? kFullProgressWidth : d <= 0 ? 0.f : float(d) / float(p) * kFullProgressWidth;
    auto* rect = fillProgressImage->GetGameObject()->GetRectTransform();
    // Only the width changes; the height stays as Build set it.
    rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void ItemSelectModeController::OnEnable() {
    // Listens only while enabled; OnDisable must remove the same event and method pair.
    RegisterListener(this, EventID::UpdateData, &ItemSelectModeController::OnUpdateData);
}

void ItemSelectModeController::OnDisable() {
    RemoveListener(this, EventID::UpdateData, &ItemSelectModeController::OnUpdateData);
}

// A changed balance moves the bar and its text only. Lock states are redrawn by CheckUnlockMode.
void ItemSelectModeController::OnUpdateData() { UpdateProgress(); }

// ---- clicks ----

void ItemSelectModeController::SelectModeButtonClick(ModeGameType modeGameType) {
    // Covers the time between the claim and the scene change, when the card can still receive
    // taps.
    if (starting_) return;  // a second tap while the mode starts
    auto data = Record(GameData::IndexOfModeGameType(modeGameType));
    if (data == nullptr) return;
    const auto* maps = Maps();
    // The click has its own filter for the previous row, so it looks the row up again instead of
    // reusing the one from the display. PreviousRecord also renews the name used in the toast
    // below.
    int previous = maps != nullptr ? ModeRules::PreviousIndex(maps->ListInfoMap, indexOfMode, ModeRules::PreviousFilter::Click) : -1;
    LevelPlayInfoData previousData = PreviousRecord(previous);

    if (UseDiamondPlayMode()) {
        if (infoMap.isCommingSoon)
            Toast("COMING SOON!!!");
        else
            CheckPlayModeUseDiamond(modeGameType, *data);
        return;
    }
    // The same order as in CheckUnlockMode: coming soon, unlocked, previous win, price. Keep the
    // two in step, or a tap will do something other than what the card shows.
    if (infoMap.isCommingSoon)
        Toast("COMING SOON!!!");
    else if (data->levelUnlocked)
        CheckLoadSceneLevel(modeGameType, *data);
    else if (CheckVictoryUnlock() && previousData.victoryCount <= 0)
        Toast(Fill("Complete {0} first", infoMapPrevious.ModeText));
    else
        CheckPlayMode(*data, modeGameType);
}

// Buys the unlock and stops there; the mode starts with the next tap, which then finds
// levelUnlocked set.
void ItemSelectModeController::CheckPlayMode(LevelPlayInfoData& data, ModeGameType modeGameType) {
    // Used without a validity test: the click handler got here with a record, and Record gives one
    // only when the profile exists.
    auto profile = GameData::Instance();
    int price = diamondUnlockMode;
    if (profile->Diamond() < price) {
        if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::NotEnoughCoinPopup, {false});
        return;
    }
    // The price and the unlock are one decision.
    int night = GameData::IndexOfModeGameType(modeGameType);
    Wallet::Decision decision("unlock night " + std::to_string(night));
    Charge(decision, price, "mode_unlock", modeGameType, Wallet::Shown::AtOnce)
        .Change({eData::ListLevelPlayInfoData}, [night](GameDataSave& d) { NightRecord(d, night)->levelUnlocked = true; });
    // A decision that is not made ends here, before the new display, the sound and the toast.
    if (!Wallet::Make(decision)) return;
    (void)data;  // the profile's own record: the decision has set it
    // Redraws this card from the saved record; the event then lets the listening cards refresh
    // their bars with the lower balance.
    CheckUnlockMode();
    PostEvent(this, EventID::UpdateData);
    Sound(eSoundName::UnlockAchievement);
    Toast("NEW MODE UNLOCKED!!!");
}

void ItemSelectModeController::CheckPlayModeUseDiamond(ModeGameType modeGameType, LevelPlayInfoData& data) {
    int price = diamondUnlockMode;
    // A free play goes the ordinary way, where ModeRouting::Start counts the play and sets the
    // night.
    if (price <= 0) {
        CheckLoadSceneLevel(modeGameType, data);
        return;
    }
    auto profile = GameData::Instance();
    // Checked before the start is claimed, so a player short of diamonds leaves nothing to give
    // back.
    if (profile->Diamond() < price) {
        if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::NotEnoughCoinPopup, {false});
        return;
    }
    if (!BeginStart()) return;  // paid once: nothing more starts from the home screen
    // The price, the night and its play are one decision, made now; the flight and the card's
    // bounce only show it before the scene loads.
    int night = GameData::IndexOfModeGameType(modeGameType);
    // Read before the decision adds one. Routing needs the count before this play: 0 may lead to
    // the tutorial and is tracked as a first play, and the raised count of 1 would miss both.
    int playsBefore = data.playCount;
    Wallet::Decision decision("play night " + std::to_string(night));
    Charge(decision, price, "mode_play", modeGameType, Wallet::Shown::ByFlight)
        .Change({eData::CurrentNight, eData::ListLevelPlayInfoData}, [night](GameDataSave& d) {
            d.CurrentNight = night;
            NightRecord(d, night)->playCount += 1;
        });
    if (!Wallet::Make(decision)) {
        // BeginStart took two claims, the card's and the home screen's. Both go back, or no mode
        // could be started from this screen again.
        starting_ = false;
        if (HomeMenu::IsInstanceValid()) HomeMenu::Instance()->CancelModeStart();
        return;
    }
    // From here the diamonds are spent, so clicks are blocked while the flight and the bounce run.
    if (HomeMenu::IsInstanceValid()) HomeMenu::Instance()->SetActiveBlockClick(true);
    // The callbacks run later, so they hold this reference and test it before they touch the card.
    engine::Ref<ItemSelectModeController> self(this);
    auto route = [self, modeGameType, playsBefore] {
        if (self == nullptr) return;
        Sound(eSoundName::UnlockAchievement);
        // Two yoyo loops of 0.25 s shrink the card to 0.8 and bring it back, so the scene loads
        // about half a second after the bounce begins. It calls Load and not Start, because the
        // decision has already set the night and counted the play.
        engine::Tweens::DOScale(engine::Ref<engine::Transform>(self->GetTransform()), 0.8f, 0.25f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([self, modeGameType, playsBefore] {
                if (self != nullptr) ModeRouting::Load(modeGameType, playsBefore, true);
            });
    };
    // The diamonds fly to the price icon, or to the card itself when it has no icon.
    auto target = iconDiamondSpendObj != nullptr ? iconDiamondSpendObj->GetTransform() : GetTransform();
    RewardFlight::Spend(ItemResourceType::Diamond, price, engine::Ref<engine::Transform>(target), route, self);
}

void ItemSelectModeController::CheckLoadSceneLevel(ModeGameType modeGameType, LevelPlayInfoData& data) {
    // No payment is involved, so Start does the profile work: it sets the night and counts the
    // play.
    if (!BeginStart()) return;
    ModeRouting::Start(modeGameType, data, true);
}

// Tests the card's flag, then takes the screen's claim, and sets the flag only after both succeed;
// a refusal by HomeMenu leaves this card unmarked. Without a HomeMenu the flag alone guards the
// start.
bool ItemSelectModeController::BeginStart() {
    if (starting_) return false;
    if (HomeMenu::IsInstanceValid() && !HomeMenu::Instance()->BeginModeStart()) return false;
    starting_ = true;
    return true;
}

}  // namespace GameTool

// ---- the card's layout ----

namespace GameTool {

// Builds the card's tree and stores the parts that change in the controller. The texts and
// pictures given here are placeholders until SetupStart fills them in. The panels are no raycast
// targets, so a tap on them reaches the card's one button.
engine::UiNode ItemSelectModeController::Build(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
    namespace ui = engine::ui;
    using engine::Color;
    using engine::TextAnchor;
    using engine::UiAnchors;
    const Color kDiamond = HomeStyle::Diamond();
    const auto bold = HomeStyle::Bold;

    auto card = ui::MakeButton(parent, name, "", "Modes/Night1").Size(size);
    auto controller = card.Add<ItemSelectModeController>();
    // The button and the background image are on the card's root node, so a tap on the picture is
    // a tap on the button.
    controller->itemButton = card.Get<engine::Button>();
    controller->bgImage = card.Get<engine::Image>();
    controller->emblemImage =
        ui::Panel(card, "Emblem", UiAnchors::Right(), {112, 112}, "").At({-48, 6}).RaycastTarget(false).Get<engine::Image>();

    // The numbered name on a dark strip along the top.
    auto strip = ui::Panel(card, "TitleStrip", UiAnchors::StretchTop(), {-16, 76}, "RoundedRect", Color(0, 0, 0, 0.45f))
                     .At({0, -8})
                     .RaycastTarget(false);
    controller->titleText =
        bold(ui::Label(strip, "Title", "", 44, Color::White(), TextAnchor::MiddleLeft)).Stretch(0).Offsets({22, 0}, {-16, 0}).Get<engine::Text>();

    // Wins and losses under the title.
    auto stat = [&](const char* key, const char* mark, const char* sprite, float x) {
        // Pills are 120 wide and 12 apart: wins run from 16 to 136, losses from 148 to 268, and
        // the badge follows at 280.
        auto pill = ui::Panel(card, key, UiAnchors::TopLeft(), {120, 56}, "RoundedRect", Color(0, 0, 0, 0.45f))
                        .At({x, -96})
                        .RaycastTarget(false);
        auto dot = ui::Panel(pill, "Mark", UiAnchors::Left(), {44, 44}, sprite).At({6, 0}).RaycastTarget(false);
        bold(ui::Label(dot, "Text", mark, 28, HomeStyle::Ink()));
        return bold(ui::Label(pill, "Count", "0", 36, Color::White(), TextAnchor::MiddleLeft))
            .Offsets({58, 0}, {-6, 0})
            .Get<engine::Text>();
    };
    controller->winCountText = stat("Wins", "W", "StatWin", 16);
    controller->loseCountText = stat("Losses", "L", "StatLose", 148);

    auto badge = ui::Panel(card, "MostPlayed", UiAnchors::TopLeft(), {120, 56}, "MostPlayedBadge").At({280, -96}).RaycastTarget(false);
    bold(ui::Label(badge, "Text", "TOP", 32, HomeStyle::Ink()));
    controller->mostPlayerObj = badge.Handle();

    // The lower band: a dark scrim under the lock or price marks.
    controller->dimObj =
        ui::Panel(card, "Dim", UiAnchors::StretchBottom(), {0, 136}, "CardScrim", Color(0, 0, 0, 0.55f)).At({0, 0}).RaycastTarget(false).Handle();

    // Holds everything for the unlock rule: lock, caption, PLAY mark and progress. CheckUnlockMode
    // switches the whole group, then its parts.
    auto lockGroup = ui::Group(card, "LockGroup");
    controller->lockGroupObject = lockGroup.Handle();
    auto lock = ui::Group(lockGroup, "Lock").Anchor(UiAnchors::BottomLeft()).Size({64, 76}).At({22, 22});
    ui::Panel(lock, "Shackle", UiAnchors::Top(), {44, 44}, "LockShackle").At({0, 0}).RaycastTarget(false);
    ui::Panel(lock, "Body", UiAnchors::Bottom(), {64, 50}, "LockBody").At({0, 0}).RaycastTarget(false);
    controller->lockObject = lock.Handle();
    // Above the progress bar, beside the lock; a long caption wraps to a second line.
    controller->infoLockText = bold(ui::Label(lockGroup, "Info", "", 34, Color::White(), TextAnchor::MiddleLeft))
                                   .Anchor(UiAnchors::StretchBottom())
                                   .Size({-120, 72})
                                   .At({44, 56})
                                   .Get<engine::Text>();
    controller->infoLockText->SetWrapText(true);
    controller->comingsoonDetails = ui::Label(lockGroup, "ComingSoonDetails", "", 28, Color::White()).Active(false).Get<engine::Text>();
    auto unlocked = ui::Panel(lockGroup, "Unlocked", UiAnchors::BottomRight(), {170, 76}, "ButtonGreen").At({-18, 20}).RaycastTarget(false);
    bold(ui::Label(unlocked, "Text", "PLAY", 40, HomeStyle::Ink()));
    controller->unlockedObject = unlocked.Handle();
    // Progress toward the price: a 130-unit bar drawn at 1.7 times its size, and the balance
    // (room for four digits of it).
    auto progress = ui::Group(lockGroup, "Progress");
    // At 1.7 times, 130 units are drawn 221 wide, from 104 to 325, which leaves 10 before the
    // balance at 335.
    auto bar = ui::Group(progress, "Bar").Anchor(UiAnchors::BottomLeft()).Size({130, 14}).At({104, 22}).Scale(1.7f);
    ui::Panel(bar, "Back", UiAnchors::Left(), {130, 14}, "ProgressBack").RaycastTarget(false);
    // Starts empty and grows from the left edge. UpdateProgress sets its width in unscaled units,
    // so kFullProgressWidth must equal the 130 of the bar.
    controller->fillProgressImage =
        ui::Panel(bar, "Fill", UiAnchors::Left(), {0, 14}, "ProgressFill", kDiamond).RaycastTarget(false).Get<engine::Image>();
    controller->progressValueText = bold(ui::Label(progress, "ProgressValue", "0/0", 30, kDiamond, TextAnchor::MiddleLeft))
                                        .Anchor(UiAnchors::BottomLeft())
                                        .Size({145, 44})
                                        .At({335, 7})
                                        .Get<engine::Text>();
    controller->progressObj = progress.Handle();

    // The price of a play.
    auto price = ui::Panel(card, "PriceGroup", UiAnchors::BottomRight(), {240, 76}, "Button").At({-18, 20}).RaycastTarget(false);
    bold(ui::Label(price, "Play", "PLAY", 34, HomeStyle::Ink(), TextAnchor::MiddleLeft)).Offsets({16, 0}, {-120, 0});
    auto icon = ui::Panel(price, "DiamondIcon", UiAnchors::Right(), {44, 44}, "Icons/Diamond").At({-72, 0}).RaycastTarget(false);
    controller->iconDiamondSpendObj = icon.Handle();
    // The price takes the 62 units from 8 to 70 off the right edge, and the icon begins at 72; a
    // wider price box would run into it.
    controller->diamondSpendPlayModeText = bold(ui::Label(price, "Price", "0", 36, HomeStyle::Ink()))
                                               .Anchor(UiAnchors::Right())
                                               .Size({62, 60})
                                               .At({-8, 0})
                                               .Get<engine::Text>();
    controller->lockSpendDiamondGroupObject = price.Handle();
    return card;
}

}  // namespace GameTool
