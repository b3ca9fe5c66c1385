#pragma once
#include <functional>
#include <vector>

#include "GameTool/Screens/BasePopup.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace GameTool {

// The prize of the victory popup's skin bar ("NewSkinPopup"): one locked skin, drawn from those
// not offered before, for a rewarded ad; a diamond gift instead once every skin is owned. The
// close button shows after 3 s; 0.5 s after the popup has closed the victory popup's buttons
// come back (through activateVictoryButtons).
class NewSkinPopup : public BasePopup {
public:
    // Set by the victory popup: brings up its reward buttons (WinPopupController.ActiveButton).
    // Empty while no victory popup exists; then nothing is called.
    static inline std::function<void()> activateVictoryButtons;

    engine::Ref<engine::SkeletonGraphic> characterSkeleton;
    engine::Ref<engine::Button> getAdsButton;
    engine::Ref<engine::Text> valueItemText;
    engine::Ref<engine::GameObject> skinRewardObj;
    engine::Ref<engine::GameObject> itemRewardObj;
    engine::Ref<engine::GameObject> blockClickObj;
    engine::Ref<engine::Text> skinNameText;
    int idSkin = -1;
    int valueItem = 0;

    void Init(const Args& args) override;
    void GetSkin();
    void SetupComponent();
    void SetSkin();
    void SetAnimation();
    void GetAdsButtonClick();
    void CloseButtonClick();
    static void ShowButton();

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine DelayShowClose();
    // After the close animation: the victory popup's buttons 0.5 s later.
    void EventEndAnimClose();
    // The locked skins of the remote list that the skin table knows (others are logged).
    static std::vector<int> LockedSkins();
    void Dance();
    void Idle(int loops);
    void SetBlocked(bool blocked);
};

}  // namespace GameTool
