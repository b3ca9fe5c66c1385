#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Data/Types/RewardConfig.h"
#include "GameTool/Screens/BasePopup.h"
#include "GameTool/Singleton.h"
#include "Services/Analytics/AnalyticID.h"
#include "engine/core/Ref.h"
#include "engine/device/LocalClock.h"
#include "engine/time/Routine.h"

namespace engine {
class Animator;
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace GameTool {

class PickerWheel;
class UIParticleSystem;

// The lucky wheel popup ("SpinPopup"): one free spin every TimeResetSpin hours (remote
// SpinConfig), counted from the last free spin; in between a spin costs a rewarded ad. A won
// coin or diamond piece is paid on a button (doubled by a second rewarded ad); a won skin is
// unlocked and worn at once. The wheel rests where it stopped last time.
class SpinPopup : public Singleton<SpinPopup, BasePopup> {
public:
    engine::Ref<engine::SkeletonGraphic> charSkeleton;
    engine::Ref<engine::SkeletonGraphic> petSkeleton;
    engine::Ref<engine::Animator> pickerWheelAnim;  // the wheel's frame; bool "IsSpin" while spinning
    std::vector<RewardConfig> itemSpinDataInfo;
    engine::Ref<PickerWheel> wheel;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Button> spinAdsButton;
    engine::Ref<engine::GameObject> lockClickSpiningPanel;
    engine::Ref<engine::SkeletonGraphic> playerSke;
    engine::Ref<UIParticleSystem> spinDoneParticleSystem;  // the burst when a spin paid by an ad stops
    engine::Ref<engine::Image> spinLight;
    std::vector<std::string> spinLights = {"WheelLightOn", "WheelLightOff"};
    float timeRemaining = 0;
    bool isFreeSpin = false;
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::Transform> rewardPanelChild;
    engine::Ref<engine::Transform> listBtnRewardPanelChild;
    engine::Ref<engine::GameObject> rewardItem;
    engine::Ref<engine::GameObject> rewardSkin;
    engine::Ref<engine::Image> rewardItemIconImage;
    engine::Ref<engine::SkeletonGraphic> rewardSkinSkeleton;
    engine::Ref<engine::Text> rewardItemValueText;
    engine::Ref<engine::Button> getItRewardButton;
    engine::Ref<engine::Button> getX2RewardButton;
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<engine::Text> noThanksValueText;
    engine::Ref<engine::Image> iconRewardNoThanks;
    RewardConfig itemReward;
    int pieceIndex = 0;

    void Init(const Args& args) override;
    void GetData();
    void SetData();
    void CheckTimeSpin();
    void RestartTimeSpin();
    void ResetIdSkinSpin();
    void SpinButtonClick(bool isAds);
    void RewardSpin(int index);
    void GetItRewardButtonClick();
    void GetX2RewardButtonClick();
    void SetSkin();
    void RandomSetSkin();
    void SetAnimSkinShow(bool idle);

    // TimeSpin's text form: local "YYYY-MM-DD hh:mm:ss"; seconds from it to now, or none when the
    // text does not read as a time.
    static std::string FormatTime(const engine::LocalDateTime& time);
    static std::optional<double> SecondsSince(const std::string& text, const engine::LocalDateTime& now);
    // "You got N coins" / "You got 1 diamond".
    static std::string PayoutMessage(ItemResourceType type, int amount);

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TimeCountDownSpin();
    engine::Routine FlickerLight();
    engine::Routine WaitShowParticleReward(int index);
    engine::Routine DelayShowNoThanks();
    void OnUpdateSkin();
    void SetReady(bool ready);
    void BeginSpin(bool isAds);
    // Takes the reward panel's one payout; false when it was taken already.
    bool ClaimPanel();
    // After a payout: the piece refreshed, the toast, the panel out, UpdateData.
    void FinishPayout(const std::string& message);
    void FXShowRewardPanel();
    void FXCloseRewardPanel();
    void LockInput(bool locked);

    bool x2Busy_ = false;     // the doubled payout's ad is running
    bool panelPaid_ = false;  // this reward panel has paid (single or doubled)
};

}  // namespace GameTool
