/*
 * Shows the result of a won race, pays the reward of the player's place and returns to the home
 * scene. Init resets the state and counts the victory, then InitRank turns the ranking into
 * playerRank, typeReward, valueReward and valueBonus, the values all later steps read. Both
 * buttons end in Pay, which credits the wallet once and starts the reward flights; the end of one
 * chosen flight calls Close, which may show an interstitial before the popup goes. The flags
 * adPending_, collected_ and asked_ keep the ad, the payout and the closing from running twice.
 */
#include "Night/Popups/WinModeRunTopDownPopup.h"

#include "GameTool/Palette.h"
#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Hud/RankSlot.h"
#include "Night/Popups/RankVictoryController.h"
#include "Night/Popups/ResultRewards.h"
#include "Night/Popups/ResultWidgets.h"
#include "Presentation/Effects/RewardFlight.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Night {

namespace ui = engine::ui;
using engine::Color;
using engine::UiAnchors;
using GameTool::ItemResourceType;
using LocationTracking = Tollvar::Analytics::AnalyticID::LocationTracking;

namespace {
constexpr int kRows = 6;  // the top five and the player's own row

// Gives a copy of the remote reward table, or a default-constructed one when the service or its
// table is absent, so callers need no null test.
Tollvar::FirebaseService::ModeRunTopDown Rewards() {
    using Tollvar::FirebaseService::FirebaseRemote;
    if (FirebaseRemote::IsInstanceValid())
        if (auto remote = FirebaseRemote::Instance()->GetModeRunTopDown()) return *remote;
    return {};
}

// The reward currency of a place: 0 coins, 1 diamonds; anything else is paid as coins.
int RewardType(const Tollvar::FirebaseService::ModeRunTopDown& rewards, int index) {
    int type = ResultRewards::Entry(rewards.ListTypeReward, index, 0, "ModeRunTopDown.ListTypeReward");
    if (type == 0 || type == 1) return type;
    engine::Log::Warning("WinModeRunTopDownPopup: reward type " + std::to_string(type) + " of place " +
                         std::to_string(index + 1) + " is neither coins nor diamonds; paid as coins");
    return 0;
}

// The index is the place minus one, the same as for RewardType: first place reads entry 0 of both
// lists.
int RewardValue(const Tollvar::FirebaseService::ModeRunTopDown& rewards, int index) {
    return ResultRewards::Entry(rewards.ListValueReward, index, 0, "ModeRunTopDown.ListValueReward");
}
}  // namespace

void WinModeRunTopDownPopup::RegisterTemplate() {
    GameTool::PopupDef def;
    def.contentSize = {960, 1560};
    // With no close button and no back key, the player leaves through one of the two reward
    // buttons, and both pay before they close.
    def.closeButton = false;
    def.closeOnBackKey = false;
    BasePopup::RegisterTemplate<WinModeRunTopDownPopup>("Screens/WinModeRunTopDownPopup", def);
}

void WinModeRunTopDownPopup::BuildContent(engine::UiNode content) {
    engine::Ref<WinModeRunTopDownPopup> self(this);
    ResultWidgets::Counters(content.GetGameObject()->GetTransform()->Parent());
    ResultWidgets::Title(content, "RACE OVER!", -40);
    for (int i = 0; i < kRows; ++i) {
        bool last = i == kRows - 1;
        // Rows step down by 135 and the last one drops 30 more to stand apart: the top five lie at
        // 520, 385, 250, 115 and -20, the player's own row at -185.
        float y = 520.f - 135.f * float(i) - (last ? 30.f : 0.f);
        auto row = ui::Panel(content, "Row" + std::to_string(i), UiAnchors::Center(), {860, 120}, "Panel").At({0, y});
        row.RaycastTarget(false);
        auto rank = row.Add<RankVictoryController>();
        rank->rankImg = row.Get<engine::Image>();
        rank->rankTxt = ui::Label(row, "Rank", "", 48, ResultWidgets::kGold).Anchor(UiAnchors::Left()).Size({120, 100})
                            .At({20, 0}).Get<engine::Text>();
        rank->nameTxt = ui::Label(row, "Name", "", 40, Color::White(), engine::TextAnchor::MiddleLeft)
                            .Anchor(UiAnchors::Left()).Size({300, 100}).At({150, 0}).Get<engine::Text>();
        // An amount: its icon, then its value, from `x` in the row.
        auto amount = [&](const char* name, const char* icon, Color color, float x) {
            auto group = ui::Group(row, name);
            ui::Panel(group, "Icon", UiAnchors::Left(), {64, 64}, icon).At({x, 0}).RaycastTarget(false);
            // The value begins 72 after the icon's x, which is the icon's width of 64 plus 8.
            auto value = ui::Label(group, "Value", "", 44, color, engine::TextAnchor::MiddleLeft)
                             .Anchor(UiAnchors::Left()).Size({110, 100}).At({x + 72, 0});
            return std::pair{group, value.Get<engine::Text>()};
        };
        auto [coin, coinText] = amount("Coin", "Icons/Coin", ResultWidgets::kCoin, 460);
        rank->rewardCoinTxt = coinText;
        auto [diamond, diamondText] = amount("Diamond", "Icons/Diamond", ResultWidgets::kDiamond, 660);
        rank->rewardDiamondTxt = diamondText;
        rank->coinReward = coin.Handle();
        rank->diamondReward = diamond.Handle();
        listRankVictory.push_back(rank);
    }
    // Both messages share one position; InitRank shows at most one of them, since its conditions
    // exclude each other.
    rank4 = ui::Label(content, "Rank4", "SO CLOSE! ONE MORE PLACE FOR THE TOP 3", 36, ResultWidgets::kBody)
                .Anchor(UiAnchors::Center()).Size({860, 70}).At({0, -340}).Handle();
    rank5To10 = ui::Label(content, "Rank5To10", "RUN FASTER NEXT NIGHT!", 36, ResultWidgets::kBody)
                    .Anchor(UiAnchors::Center()).Size({860, 70}).At({0, -340}).Handle();
    auto x2 = ui::MakeButton(content, "X2Reward", "", "ButtonGreen", [self] {
        if (self != nullptr) self->RewardCoinButtonClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({600, 150}).At({0, 260});
    ResultWidgets::AdMark(x2);
    ui::Label(x2, "Text", "CLAIM x2", 52, GameTool::Palette::Night).Anchor(UiAnchors::Center()).Size({400, 130}).At({40, 0});
    iconReward = ui::Panel(x2, "IconReward", UiAnchors::Right(), {72, 72}, "Icons/Coin").At({-60, 0}).Get<engine::Image>();
    iconReward->SetRaycastTarget(false);
    x2RewardButton = x2.Get<engine::Button>();
    noThanksButton = ui::MakeButton(content, "NoThanks", "NO THANKS", "ButtonGrey", [self] {
        if (self != nullptr) self->NoThanksButtonClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({440, 120}).At({0, 95}).Get<engine::Button>();
    // Added last so that it lies over the buttons; Init hides it and a payout raises it.
    blockClickObj = ResultWidgets::Blocker(content).Handle();
}

void WinModeRunTopDownPopup::Start() {
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Fade(0, 1);
}

void WinModeRunTopDownPopup::Init(const Args& args) {
    // An instance may be shown again, so every flag of the last showing is cleared; a collected_
    // left set would make both buttons dead.
    isReward = adPending_ = collected_ = asked_ = false;
    rankCount = 1;
    if (blockClickObj != nullptr) blockClickObj->SetActive(false);
    if (x2RewardButton != nullptr) x2RewardButton->GetGameObject()->SetActive(true);
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::Victory, 1);
    BasePopup::Init(args);
    ResultRewards::TrackGameEnd(Tollvar::Analytics::AnalyticID::GamePlayState::win);
    auto record = ResultRewards::NightRecord();
    if (record != nullptr) {
        // The first victory is recognised by the count before this win is added, so this test has
        // to stay ahead of the increment.
        if (record->victoryCount <= 0 && Tollvar::Analytics::TrackingManager::IsInstanceValid())
            Tollvar::Analytics::TrackingManager::Instance()->TrackLevelFirstVictory(GameController::Rules().ModeIndex());
        record->victoryCount += 1;
        ResultRewards::SaveRecord(record);
    }
    InitRank();
    // The routine is started under a name so that a second Init restarts the wait and an earned ad
    // can stop it.
    RestartRoutine("DelayShowNoThanks", DelayShowNoThanks());
}

void WinModeRunTopDownPopup::InitRank() {
    // Without a HUD the table is filled from this empty list, which hides every row.
    static const std::vector<engine::Ref<RankSlot>> none;
    InitRank(GamePlayMenu::IsInstanceValid() ? GamePlayMenu::Instance()->listRanking : none);
}

// Works out the player's reward and fills the table. Slots count places from 1 and playerRank
// counts from 0: a player with currentRank 4 gets playerRank 3, reads reward entry 3 and sees the
// rank4 message. The reward must be settled before the rows, because the last row shows it.
void WinModeRunTopDownPopup::InitRank(const std::vector<engine::Ref<RankSlot>>& ranking) {
    rankCount = 1;
    engine::Ref<RankSlot> player;
    for (auto& slot : ranking)
        if (slot != nullptr && slot->id_player == 0) player = slot;
    // The player is the slot with id_player 0. If no slot has it, playerRank keeps its earlier
    // value, which starts at 1 and so means second place.
    if (player != nullptr) playerRank = player->currentRank - 1;
    playerRank = std::max(playerRank, 0);
    auto rewards = Rewards();
    typeReward = RewardType(rewards, playerRank);
    valueReward = RewardValue(rewards, playerRank);
    // Coins picked up in the race are added to the place's reward whatever its currency; a
    // negative count is taken as 0.
    valueBonus = GameController::IsInstanceValid() ? std::max(GameController::Instance()->coinValue, 0) : 0;
    if (iconReward != nullptr) iconReward->SetSprite(typeReward == 1 ? "Icons/Diamond" : "Icons/Coin");
    if (rank4 != nullptr) rank4->SetActive(playerRank == 3);
    if (rank5To10 != nullptr) rank5To10->SetActive(playerRank >= 4);
    if (listRankVictory.empty()) return;
    // Stops one short of the end, since the last row is filled separately below.
    for (size_t i = 0; i + 1 < listRankVictory.size(); ++i) {
        auto row = listRankVictory[i];
        engine::Ref<RankSlot> slot;
        // If two slots claim the same place, the later one in the ranking is shown.
        for (auto& s : ranking)
            if (s != nullptr && s->currentRank == rankCount) slot = s;
        // A place nobody holds is shown from the row at that display position.
        if (slot == nullptr && i < ranking.size()) slot = ranking[i];
        // Advanced before the null tests, so that row i looks for place i + 1 even when an earlier
        // row was skipped.
        ++rankCount;
        if (row == nullptr) continue;
        row->GetGameObject()->SetActive(slot != nullptr);
        if (slot == nullptr) continue;
        int index = int(i);
        // The reward comes from the row's position, while the rank and name come from the slot
        // found. The final argument is true for the player's own place.
        row->Init(slot->currentRank, slot->currentName, RewardType(rewards, index), RewardValue(rewards, index), valueBonus,
                  index == playerRank);
    }
    // The last row is the player's own: the HUD moves rows as racers pass their rooms, so its
    // last row is not always the player's.
    auto last = listRankVictory.back();
    // With no slot marked as the player's, the last of the ranking lends its rank and name; the
    // reward still follows playerRank.
    if (player == nullptr && !ranking.empty()) player = ranking.back();
    if (last == nullptr) return;
    last->GetGameObject()->SetActive(player != nullptr);
    if (player != nullptr) last->Init(player->currentRank, player->currentName, typeReward, valueReward, valueBonus, true);
}

// Picked-up coins count here even when the place pays diamonds. With a bonus of 40, a reward of
// 1000 coins gives 1040 coins and 0 diamonds; a reward of 5 diamonds gives 40 coins and 5
// diamonds.
int WinModeRunTopDownPopup::Coins() const { return valueBonus + (typeReward == 0 ? valueReward : 0); }

int WinModeRunTopDownPopup::Diamonds() const { return typeReward != 0 ? valueReward : 0; }

engine::Routine WinModeRunTopDownPopup::DelayShowNoThanks() {
    // Hidden first, so that the ad offer stands alone until the wait is over.
    if (noThanksButton != nullptr) noThanksButton->GetGameObject()->SetActive(false);
    co_await engine::Wait(3.0);
    if (noThanksButton != nullptr) noThanksButton->GetGameObject()->SetActive(true);
}

void WinModeRunTopDownPopup::NoThanksButtonClick() {
    // Both buttons test the same two flags, so a tap during an ad or after a payout is ignored.
    if (adPending_ || collected_) return;
    if (blockClickObj != nullptr) blockClickObj->SetActive(true);
    Pay(1, LocationTracking::victory_popup, GameTool::Wallet::Decision("race victory"));
}

void WinModeRunTopDownPopup::RewardCoinButtonClick() {
    if (adPending_ || collected_) return;
    engine::Ref<WinModeRunTopDownPopup> self(this);
    // Runs once the ad has been earned. It uses self.Get() without a test, so it may be called
    // only while the popup exists.
    auto earned = [self](GameTool::Wallet::Decision decision) {
        auto popup = self.Get();
        popup->isReward = true;
        // The routine may still be waiting; left running, it would bring the NO THANKS button back
        // after it is hidden here.
        popup->StopRoutine("DelayShowNoThanks");
        if (popup->x2RewardButton != nullptr) popup->x2RewardButton->GetGameObject()->SetActive(false);
        if (popup->noThanksButton != nullptr) popup->noThanksButton->GetGameObject()->SetActive(false);
        popup->Pay(2, LocationTracking::bonus_x2_reward_victory, std::move(decision));
    };
    ResultRewards::RewardBehindBlocker(self, adPending_, blockClickObj, LocationTracking::x2_reward_victory,
                                       LocationTracking::bonus_x2_reward_victory, earned);
}

void WinModeRunTopDownPopup::Pay(int multiplier, LocationTracking place, GameTool::Wallet::Decision decision) {
    // Set before anything is paid, so that a further click already finds the payout taken.
    collected_ = true;
    // The multiplier covers the picked-up coins too: 1000 for the place and 40 picked up pay 2080
    // with the ad.
    int coins = Coins() * multiplier;
    int diamonds = Diamonds() * multiplier;
    // Both amounts (and the ad's bonus, if any) are one decision; the flights show it.
    using GameTool::Wallet;
    decision.Credit(ItemResourceType::Coin, coins, place, Wallet::Shown::ByFlight)
        .Credit(ItemResourceType::Diamond, diamonds, place, Wallet::Shown::ByFlight);
    // The wallet is credited before the flights start, so the payout does not depend on an
    // animation finishing.
    Wallet::Make(decision);
    // Exactly one flight closes the popup: the coins when the place pays coins or coins were
    // picked up, the diamonds otherwise.
    bool coinsClose = typeReward == 0 || valueBonus != 0;
    engine::Ref<WinModeRunTopDownPopup> self(this);
    auto close = [self] {
        if (self != nullptr) self->Close();
    };
    GameTool::RewardFlight::Gain(ItemResourceType::Coin, coins, coinsClose ? ResultRewards::Done(close) : nullptr, self);
    GameTool::RewardFlight::Gain(ItemResourceType::Diamond, diamonds, coinsClose ? nullptr : ResultRewards::Done(close), self);
}

void WinModeRunTopDownPopup::Close() {
    // Later calls return here, so neither the interstitial nor the close animation is asked for
    // twice.
    if (asked_) return;
    asked_ = true;
    engine::Ref<WinModeRunTopDownPopup> self(this);
    auto close = [self] {
        // The base class has to be named, because this class's own Close() hides the overload that
        // takes a callback. Home loads from that callback.
        if (self != nullptr) self->BasePopup::Close([] { ResultRewards::LoadHome(); });
    };
    // A player who has earned the rewarded ad is not shown an interstitial as well.
    if (isReward) close();
    else ResultRewards::ShowInterstitial(LocationTracking::victory_popup, close);
}

// Leaves directly, without the asked_ test or the interstitial of Close().
void WinModeRunTopDownPopup::EventEndAnimClose() {
    Pop();
    ResultRewards::LoadHome();
}

}  // namespace Night
