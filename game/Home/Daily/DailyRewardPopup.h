#pragma once
#include <array>
#include <map>

#include "Data/Types/ItemResourceType.h"
#include "GameTool/Screens/BasePopup.h"
#include "Services/Analytics/AnalyticValue.h"
#include "engine/core/Ref.h"
#include "engine/device/LocalClock.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace GameTool {

class UIParticleSystem;

// The seven-day login ladder: each claim pays the next day (coins, diamonds or a skin), stamps
// its card and closes the popup; at most one claim per calendar day, seven in all. The home
// scene offers it (HomeSceneManager).
class DailyRewardPopup : public BasePopup {
public:
    static constexpr int kDays = 7;

    std::array<engine::Ref<engine::Text>, kDays> dayTxts;
    std::array<engine::Ref<engine::Text>, kDays> valueReward;
    engine::Ref<engine::Text> valueDiamondDay7;
    engine::Ref<engine::Button> claim;
    engine::Ref<engine::Button> noThanks;
    engine::Ref<engine::Button> claimX2;
    std::array<engine::Ref<engine::GameObject>, kDays> canGets;
    std::array<engine::Ref<engine::GameObject>, kDays> claimeds;
    std::array<engine::Ref<engine::Image>, kDays> blackImages;
    std::array<engine::Ref<engine::Image>, kDays> iconChecks;
    std::array<engine::Ref<UIParticleSystem>, kDays> getRewardEff;  // the burst on the claimed card
    std::array<engine::Ref<engine::Image>, kDays> icons;  // the card pictures (day 7: its coins)
    // Day 7 pays a skin beside its coins and diamonds while the skin is not owned: the skin's
    // own picture and caption, in a column of its own.
    engine::Ref<engine::Image> skinDay7;
    engine::Ref<engine::Text> skinDay7Text;
    engine::Ref<engine::GameObject> rewardSkinPopup;
    engine::Ref<engine::SkeletonGraphic> charReward;
    engine::Ref<engine::Button> claimSkinBtn;
    bool isClaimed = false;

    void Init(const Args& args) override;
    void CheckDay();
    void CheckCollectDaily();
    void ShowButtonOnHasSkin();
    void ClickClaimButton();
    void ClickNoThanksButton() { ClickClaimButton(); }
    void ClaimReward(int multiplier);
    void EffReward(int coinRewardDay, int diamondRewardDay, int skinDay);
    void ClaimSkinRewardClick();
    void CloseButtonClick();

    // Whether today's claim is still open: the last claim was on another calendar day. Profiles
    // saved before the claim's year was kept (year 0) compare the day of the year alone.
    static bool ClaimedToday(int dayOfYear, int year, const engine::LocalDateTime& today);

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;

private:
    // Day 7's columns side by side: the skin (when it is paid), the coins, the diamonds.
    void PlaceDaySevenColumns(bool withSkin);
    engine::Routine WaitToShowSkinRewardePopup(int idSkin, float timeDelay);
    engine::Routine CheckClaimedDaily(float time);

    int claimedIndex_ = 0;  // the ladder's index the last claim paid
};

}  // namespace GameTool
