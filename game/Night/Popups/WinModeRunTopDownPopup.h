#pragma once
#include <vector>

#include "Data/Profile/Wallet.h"
#include "GameTool/Screens/BasePopup.h"
#include "Services/Analytics/AnalyticID.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Night {

class RankSlot;
class RankVictoryController;

// The race night's victory popup ("WinModeRunTopDownPopup"): the ranking table from the HUD's
// live ranking, the reward of the player's place (remote ModeRunTopDown) plus the coins picked
// up during the race, doubled for a rewarded ad.
class WinModeRunTopDownPopup : public GameTool::BasePopup {
public:
    std::vector<engine::Ref<RankVictoryController>> listRankVictory;
    engine::Ref<engine::GameObject> rank4;
    engine::Ref<engine::GameObject> rank5To10;
    engine::Ref<engine::Button> x2RewardButton;
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::GameObject> blockClickObj;
    int playerRank = 1;
    bool isReward = false;
    int typeReward = 0;
    int valueReward = 1000;
    int valueBonus = 0;
    int rankCount = 1;

    void Init(const Args& args) override;
    void InitRank();
    // Fills the table from a ranking (the HUD's by default).
    void InitRank(const std::vector<engine::Ref<RankSlot>>& ranking);
    void RewardCoinButtonClick();
    void NoThanksButtonClick();
    // The close step: an interstitial unless an ad was earned, then the close animation.
    void Close();
    void EventEndAnimClose();

    // The coins and diamonds of the player's place, before any doubling.
    int Coins() const;
    int Diamonds() const;

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void Start() override;

private:
    engine::Routine DelayShowNoThanks();
    void Pay(int multiplier, Tollvar::Analytics::AnalyticID::LocationTracking place, GameTool::Wallet::Decision decision);

    bool adPending_ = false;
    bool collected_ = false;
    bool asked_ = false;
};

}  // namespace Night
