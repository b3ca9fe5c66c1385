#pragma once
#include <vector>

#include "Data/Profile/Wallet.h"
#include "GameTool/Screens/BasePopup.h"
#include "GameTool/Singleton.h"
#include "Services/Analytics/AnalyticID.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class Image;
class SkeletonGraphic;
class Text;
class UiParticleSystem;
}  // namespace engine

namespace Night {

// The victory popup ("VictoryPopup") after a won key, task or blood night: it counts the game,
// works out the coin and diamond reward, saves the night's win and opens with the victory sound;
// then it fills the three-win skin progress (the new-skin popup at 100 %), and offers a rewarded
// ad that multiplies the coins by the slot under the moving arrow, or a plain collect. The
// rewards fly to the counters, an interstitial may follow a plain collect, and the home scene
// loads. Reached as WinPopupController::Instance() (the new-skin popup calls ActiveButton).
class WinPopupController : public GameTool::Singleton<WinPopupController, GameTool::BasePopup> {
public:
    static constexpr int kSlots = 5;
    static constexpr int kSlotMultiplier[kSlots] = {2, 3, 5, 3, 2};

    engine::Ref<engine::Button> rewardCoinButton;
    engine::Ref<engine::Button> rewardCoinButtonWithDiamond;
    engine::Ref<engine::GameObject> diamondGroup;
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::SkeletonGraphic> winCharacter;
    engine::Ref<engine::Text> valueRewardCoinText, valueRewardCoinText2;
    engine::Ref<engine::Text> valueDiamondBonusText;
    engine::Ref<engine::Text> valueCoinCollectedValueText;
    engine::Ref<engine::Text> valueDiamondCollectedValueText;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::GameObject> blockClickObj;
    engine::Ref<engine::RectTransform> arrowRect;
    std::vector<float> listLimitPosXSlotSlider;
    std::vector<engine::Ref<engine::Text>> listTextSlotSlider;
    bool arrowMoveLeft = false;
    int valueCoin = 0;
    int valueXCoin = 2;
    int valueDiamond = 0;
    int indexSlotSlider = 0;
    engine::Ref<engine::GameObject> skinCompleteProgress;
    engine::Ref<engine::Image> skinCompleteFillProgress;
    engine::Ref<engine::Text> progressValueText;
    // 0 and 1 play on every show; 2 when an ad button comes up and when the progress fill ends.
    std::vector<engine::Ref<engine::UiParticleSystem>> particleSystems;
    bool isReward = false;

    void Init(const Args& args) override;
    // Reveals the ad button (the badge variant every third game end); the new-skin popup calls
    // it 0.5 s after it closes.
    void ActiveButton();
    void RewardCoinButtonClick();
    void RewardCoinButtonWithDiamonClick();
    void NoThanksButtonClick();
    void CloseButtonClick();
    void StopSlider();
    void EventEndAnimOpen();
    void EventEndAnimClose();

    // Whether the title shows the crew's victory (the player's figure in its skin under it): in
    // the night and in a mode that asks for it; another mode keeps the plain title.
    static bool ShowsCrewTitle();
    // The slot of an arrow position; `current` when the position lies outside the limits.
    static int SlotAt(const std::vector<float>& limits, float x, int current);

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetupEnable();
    void MoveArrowSliderVFX();
    engine::Routine CheckIndexArrowMove();
    engine::Routine ShowSkinProgress();
    void CheckSkinVictoryProgress();
    engine::Routine EffectSkinVictoryProgress(int current, int maximum);
    engine::Routine DelayShowNoThanks();
    void RevealButton(const engine::Ref<engine::Button>& button);
    void RewardAd(bool withDiamond);
    void WriteMultiplied();
    void PlayParticles(size_t index);
    // Pays the coins and the night's diamonds at `place` inside `decision` (which may hold an ad's
    // bonus; `flownBonus` diamonds of it fly first), then flies them; the coins' flight closes.
    void Collect(int coins, Tollvar::Analytics::AnalyticID::LocationTracking place, GameTool::Wallet::Decision decision,
                 int flownBonus);

    bool adPending_ = false;
    bool collected_ = false;
    bool asked_ = false;
};

}  // namespace Night
