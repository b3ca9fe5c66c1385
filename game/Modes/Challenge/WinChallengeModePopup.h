#pragma once
#include <string>
#include <vector>

#include "GameTool/Screens/BasePopup.h"
#include "GameTool/Singleton.h"
#include "Services/Analytics/AnalyticID.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Modes {

class ChallengeModeWinDisplayItemController;

// The challenge progress popup ("VictoryChallengePopup"), shown by every mode scene after a mode
// won in a chain: the chain's modes in a row with a bar between them; the mode just won wobbles
// and takes its tick, the bar grows to it. Next (more modes to play) or Home (the chain is
// complete) offers an interstitial first. After the last mode a gift box opens on the prize:
// coins and diamonds, and a locked skin (else a diamond-priced pet, else nothing), unlocked and
// worn when the panel opens. The prize is paid once: on the claim, or on leaving without it.
class WinChallengeModePopup : public GameTool::Singleton<WinChallengeModePopup, GameTool::BasePopup> {
public:
    enum class GiftKind { None, Skin, Pet };
    // Where the chain's prize stands.
    enum class RewardState { None, Earned, Shown, Claimed };

    static constexpr int kItems = 3;  // one per reel of the challenge popup

    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;
    std::vector<engine::Ref<ChallengeModeWinDisplayItemController>> listChallengeModeWinItemDisplay;
    engine::Ref<engine::SkeletonGraphic> giftSkeleton;
    engine::Ref<engine::Image> fillImage;
    engine::Vector2 originalSizeFill;
    std::vector<engine::Ref<engine::Image>> listArrowFillImage;
    std::vector<float> listMinestoneXModeDisplay;
    engine::Ref<engine::Transform> finishRewardContent;
    engine::Ref<engine::GameObject> finishRewardPopup;
    engine::Ref<engine::GameObject> coinReward, diamondReward, skinReward;
    engine::Ref<engine::Text> coinRewardTxt, diamondRewardTxt;
    engine::Ref<engine::Text> subtitleText;
    engine::Ref<engine::Text> giftCaption;
    engine::Ref<engine::SkeletonGraphic> skinRewardGraphic;
    engine::Ref<engine::Button> claimRewardButton;
    int previousModeChallenge = -1;

    // The prize as decided at the last win.
    int coins = 0, diamonds = 0;
    GiftKind gift = GiftKind::None;
    int giftId = -1;
    RewardState rewardState = RewardState::None;

    void Init(const Args& args) override;
    void NextButtonClick();
    void HomeButtonClick();
    void CheckShowButtonEndAnim();
    void ClaimRewardButtonClick();
    void ShowRewardPopup();
    // Decides the prize: the remote amounts, and a locked skin, else a diamond-priced pet, else
    // no gift.
    void ChooseGift();
    // The end of the close animation: the chain's next mode, or home.
    void EventEndAnimClose();
    // The dump's view of the prize.
    static std::string RewardStateName(RewardState state);
    static std::string GiftKindName(GiftKind kind);

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckUIEnable();
    void GrowBar(int p);
    void BarGrown(int p);
    void GrantGift();
    void PayCurrency(bool flown);
    void PayWhatIsLeft();
    void Leave(Tollvar::Analytics::AnalyticID::LocationTracking place);
    int Items() const;

    bool giftGranted_ = false;
    bool currencyPaid_ = false;
    bool leaving_ = false;
    bool claimed_ = false;
};

}  // namespace Modes
