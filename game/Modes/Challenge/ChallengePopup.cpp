/*
 * Builds the popup, draws a chain of distinct modes with spinning reels and starts that chain once
 * the entry is paid. Init reads the price, stops any routine still running and calls StartScroll,
 * which resets the lists and launches the CheckScrollCompleted routine. That routine starts the
 * reels one by one; each reel reports back through onSettled, and the buttons return when the list
 * of unsettled reels is empty. PlayButtonClick then charges the wallet and passes listIdModePlay
 * to ChallengeChain. The flags drawing_ and starting_ keep a press from being accepted during a
 * draw or twice.
 */
#include "Modes/Challenge/ChallengePopup.h"

#include <algorithm>

#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Home/HomeStyle.h"
#include "Modes/Challenge/ChallengeChain.h"
#include "Modes/Challenge/ChallengeDraw.h"
#include "Modes/Challenge/ChallengeModeSlotItemController.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Modes {

namespace ui = engine::ui;
using engine::UiAnchors;
using GameTool::GameData;
using GameTool::HomeStyle;
using GameTool::ItemResourceType;
using GameTool::Wallet;
using Tollvar::FirebaseService::FirebaseRemote;

namespace {
// The reel centres lie 300 apart and a window is 270 wide, which leaves 30 between neighbours;
// three reels span 870 of the 960 wide group.
constexpr engine::Vector2 kWindow{270, 330};
constexpr float kReelGap = 300;

// Points into GameData's own table and is null without a GameData instance, so callers test it and
// fetch it again after a wait instead of keeping it.
const std::vector<GameTool::InfoMap>* Rows() {
    return GameData::IsInstanceValid() ? &GameData::Instance()->mapModeResourceData.ListInfoMap : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
}  // namespace

void ChallengePopup::RegisterTemplate() {
    GameTool::PopupDef def;
    def.contentSize = {980, 1320};
    BasePopup::RegisterTemplate<ChallengePopup>("Screens/ChallengePopup", def);
}

void ChallengePopup::BuildContent(engine::UiNode content) {
    engine::Ref<ChallengePopup> self(this);
    HomeStyle::Title(content, "CHALLENGE", 88, 760, -90);
    ui::Label(ui::Group(content, "BodyBox").Anchor(UiAnchors::Top()).Size({820, 130}).At({0, -220}), "Body",
              "Win every mode the reels pick, one after another, for the grand prize.", 40, HomeStyle::Body());
    auto reels = ui::Group(content, "Reels").Anchor(UiAnchors::Center()).Size({960, 400}).At({0, 150});
    for (int i = 0; i < kReels; ++i) {
        auto reel = ChallengeModeSlotItemController::Build(reels, "Reel" + std::to_string(i), kWindow);
        // Centres the row whatever kReels is: with 3 reels the offsets are -300, 0 and 300.
        // Dividing by 2.f keeps the half step an even count would need.
        engine::UiNode(engine::Ref<engine::GameObject>(reel->GetGameObject())).At({(i - (kReels - 1) / 2.f) * kReelGap, 0});
        listChallengeModeSlotItemControl.push_back(reel);
    }
    // The prize.
    auto prize = ui::Panel(content, "Prize", UiAnchors::Center(), {820, 150}, "RoundedRect", GameTool::Palette::Outline)
                     .At({0, -190});
    prize.RaycastTarget(false);
    ui::Panel(prize, "GiftIcon", UiAnchors::Left(), {96, 96}, "Icons/Skin").At({40, 0}).RaycastTarget(false);
    prizeText = ui::Label(ui::Group(prize, "PrizeBox").Anchor(UiAnchors::Right()).Size({640, 130}).At({-30, 0}),
                          "PrizeText", "", 40, engine::Color::White(), engine::TextAnchor::MiddleLeft)
                    .Get<engine::Text>();

    auto play = ui::MakeButton(content, "PlayButton", "", "ButtonGreen", [self] {
        if (self != nullptr) self->PlayButtonClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({560, 150}).At({0, 150});
    playButton = play.Get<engine::Button>();
    ui::Label(ui::Group(play, "Label").Anchor(UiAnchors::Left()).Size({240, 110}).At({40, 0}), "Text", "PLAY", 56,
              engine::Color::White(), engine::TextAnchor::MiddleLeft);
    auto price = ui::Panel(play, "DiamondValue", UiAnchors::Right(), {230, 100}, "RoundedRect", GameTool::Palette::Outline)
                     .At({-30, 0});
    // The price plate lies on top of the play button, so it is taken out of raycasts and a press
    // on it still counts for the button.
    price.RaycastTarget(false);
    ui::Panel(price, "Icon", UiAnchors::Left(), {64, 64}, "Icons/Diamond").At({20, 0}).RaycastTarget(false);
    valueDiamondSpendText = HomeStyle::Bold(ui::Label(ui::Group(price, "ValueBox").Anchor(UiAnchors::Right())
                                                          .Size({130, 90}).At({-12, 0}),
                                                      "Value", "0", 48, HomeStyle::Diamond()))
                                .Get<engine::Text>();
    // The whole plate is kept, not just its number, so that ReadPrice can hide icon and value
    // together when the entry is free.
    diamondValueGroupObj = price.Handle();
    drawingText = ui::Label(ui::Group(content, "DrawingBox").Anchor(UiAnchors::Bottom()).Size({760, 150}).At({0, 150}),
                            "Drawing", "The reels pick your modes...", 44, HomeStyle::Body())
                      .Get<engine::Text>();
    // Added after the rest of the content so that it covers it, and left inactive until
    // StartScroll raises it.
    blockClickObj = ui::Blocker(content, "BlockClick").Active(false).Handle();
}

void ChallengePopup::Init(const Args& args) {
    BasePopup::Init(args);
    ReadPrice();
    // A draw left over from an earlier showing must end first, or it would go on adding modes to
    // the lists that StartScroll is about to clear.
    StopAllRoutines();
    StartScroll();
}

// Takes the entry price and the prize amounts from the remote config. Without that service all
// three stay 0: the entry is free and the prize line names only the skin or pet.
void ChallengePopup::ReadPrice() {
    if (priceRead_) return;
    priceRead_ = true;
    int price = 0;
    int coins = 0, diamonds = 0;
    if (FirebaseRemote::IsInstanceValid()) {
        auto remote = FirebaseRemote::Instance()->GetChallengeRemote();
        price = remote->DiamondSpendChallenge;
        coins = remote->CoinReward;
        diamonds = remote->DiamondReward;
    }
    // A negative price is turned into 0 before it is stored, so the later balance check and the
    // spend work with zero or more: -5 becomes a free entry with the price plate hidden.
    if (price < 0) {
        engine::Log::Warning("ChallengePopup: the remote price " + std::to_string(price) + " is negative; the challenge is free");
        price = 0;
    }
    diamondSpendChallenge = price;
    Show(diamondValueGroupObj, price > 0);
    if (valueDiamondSpendText != nullptr) valueDiamondSpendText->SetText(std::to_string(price));
    if (prizeText != nullptr) {
        // Amounts of 0 are left out. With 500 coins and 0 diamonds the first line reads "PRIZE:
        // 500 coins".
        std::string text = "PRIZE:";
        if (coins > 0) text += "  " + std::to_string(coins) + " coins";
        if (diamonds > 0) text += "  " + std::to_string(diamonds) + " diamonds";
        prizeText->SetText(text + "\nand a new skin or pet!");
    }
}

// Swaps two states: either the play and close buttons are up, or the drawing text stands in the
// play button's place.
void ChallengePopup::SetButtons(bool shown) {
    if (drawingText != nullptr) drawingText->GetGameObject()->SetActive(!shown);
    if (playButton != nullptr) playButton->GetGameObject()->SetActive(shown);
    if (closeButton != nullptr) closeButton->GetGameObject()->SetActive(shown);
}

void ChallengePopup::BuildStrips() {
    const auto* rows = Rows();
    if (rows == nullptr) return;
    // stripRows_ links a strip position to a table row. The pictures below are pushed in the same
    // order, and the draw later searches this list to tell a reel where to stop.
    stripRows_ = ChallengeDraw::StripRows(*rows, ChallengeDraw::LiveScenes());
    std::vector<ChallengeModeSlotItemController::Picture> pictures;
    for (int row : stripRows_) {
        const auto& info = (*rows)[size_t(row)];
        pictures.push_back({info.modeImgChallenge, info.ModeIMG + "_Emblem", info.ModeText});
    }
    for (auto& reel : listChallengeModeSlotItemControl)
        if (reel != nullptr) reel->BuildStrip(pictures);
}

// Starts a fresh draw: clears what the last one left, shows as many reels as the chain has steps
// and hands over to the routine.
void ChallengePopup::StartScroll() {
    Show(blockClickObj, true);
    listChallengeModeSlotItemControlScroling.clear();
    SetButtons(false);
    listIdModeScroll.clear();
    listIdModePlay.clear();
    starting_ = false;
    const auto* rows = Rows();
    // Without the table no routine will run to lower the blocker, so it is lowered here and the
    // close button brought back; the play button stays hidden.
    if (rows == nullptr) {
        engine::Log::Error("ChallengePopup: no map table; nothing to draw");
        Show(blockClickObj, false);
        if (closeButton != nullptr) closeButton->GetGameObject()->SetActive(true);
        return;
    }
    // The strips are built once and kept for later showings, while the pool of drawable rows on
    // the next line is made anew for each draw.
    if (stripRows_.empty()) BuildStrips();
    listIdModeScroll = ChallengeDraw::DrawableRows(*rows, ChallengeDraw::LiveScenes());
    int reels = ChallengeDraw::ChainLength(int(listChallengeModeSlotItemControl.size()), int(listIdModeScroll.size()));
    for (int i = 0; i < int(listChallengeModeSlotItemControl.size()); ++i) {
        auto& reel = listChallengeModeSlotItemControl[size_t(i)];
        if (reel == nullptr) continue;
        reel->GetGameObject()->SetActive(i < reels);
        // Every reel in use is entered before the first one starts, so the list means "not settled
        // yet" and includes the reels still waiting for their turn.
        if (i < reels) listChallengeModeSlotItemControlScroling.push_back(reel);
    }
    drawing_ = true;
    StartRoutine("CheckScrollCompleted", CheckScrollCompleted(reels));
}

engine::Routine ChallengePopup::CheckScrollCompleted(int reels) {
    engine::Ref<ChallengePopup> self(this);
    for (int i = 0; i < reels; ++i) {
        // The wait also comes before the first reel, so the starts fall at 0.5, 1.0 and 1.5
        // seconds.
        co_await engine::Wait(kReelDelay);
        const auto* rows = Rows();
        auto drawn = ChallengeDraw::Draw(listIdModeScroll, 1);
        auto reel = listChallengeModeSlotItemControl[size_t(i)];
        if (drawn.empty() || rows == nullptr || reel == nullptr) {
            // Nothing more to draw: the reels not started do not hold the buttons back.
            for (int k = i; k < reels; ++k)
                RemoveChallengeModeSlotItemControlScrolling(listChallengeModeSlotItemControl[size_t(k)].Get());
            break;
        }
        int row = drawn[0];
        // Taking the drawn row out of the pool is what keeps the modes of one chain different from
        // each other.
        listIdModeScroll.erase(std::find(listIdModeScroll.begin(), listIdModeScroll.end(), row));
        // Turns the table row into its strip position: with stripRows_ 2, 5, 7 a drawn row 5 gives
        // slot 1. This counts on the strip holding each row that can be drawn.
        reel->indexSlot = int(std::find(stripRows_.begin(), stripRows_.end(), row) - stripRows_.begin());
        // The play list takes the mode's number, not its table row; the two are separate
        // numberings and must not be mixed.
        listIdModePlay.push_back(GameData::IndexOfModeGameType((*rows)[size_t(row)].modeGameType));
        const ChallengeModeSlotItemController* raw = reel.Get();
        // Set before StartScroll so that the callback is in place however soon the reel settles.
        // The raw pointer serves only for comparison, so the reel does not hold a reference to
        // itself.
        reel->onSettled = [self, raw] {
            if (self != nullptr) self->RemoveChallengeModeSlotItemControlScrolling(raw);
        };
        reel->StartScroll();
    }
    // Also ends when the popup is gone. With no reels in use the list is empty from the start and
    // the wait ends at once; PlayButtonClick then refuses the empty play list.
    auto settled = engine::WaitUntil([self] { return self == nullptr || self->listChallengeModeSlotItemControlScroling.empty(); });
    co_await settled;
    drawing_ = false;
    Show(blockClickObj, false);
    SetButtons(true);
}

// Matches by address, so removing a reel that is not in the list, or removing it twice, changes
// nothing.
void ChallengePopup::RemoveChallengeModeSlotItemControlScrolling(const ChallengeModeSlotItemController* reel) {
    auto& list = listChallengeModeSlotItemControlScroling;
    list.erase(std::remove_if(list.begin(), list.end(), [reel](const auto& r) { return r.Get() == reel; }), list.end());
}

void ChallengePopup::CloseButtonClick() { Close(); }

// Accepts one press after a finished draw. The balance is checked before anything is locked, so a
// player short of diamonds gets the other popup and can press again later.
void ChallengePopup::PlayButtonClick() {
    if (starting_ || IsDrawing() || listIdModePlay.empty()) return;
    int price = diamondSpendChallenge;
    if (!GameData::IsInstanceValid()) return;
    if (GameData::Instance()->Diamond() < price) {
        if (GameTool::CanvasManager::IsInstanceValid())
            GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::NotEnoughCoinPopup);
        return;
    }
    // The first accepted press: the blocker stays up until the scene changes.
    starting_ = true;
    Show(blockClickObj, true);
    if (price > 0) {
        Wallet::Decision decision("challenge entry");
        decision.Spend(ItemResourceType::Diamond, price, Wallet::Place::challenge_popup);
        // If the wallet refuses, the flag and the blocker are both undone so the button works
        // again, and the chain is not started.
        if (!Wallet::Make(decision)) {
            starting_ = false;
            Show(blockClickObj, false);
            return;
        }
    }
    // Reached only when the entry was free or the spend went through.
    ChallengeChain::Begin(listIdModePlay);
}

}  // namespace Modes
