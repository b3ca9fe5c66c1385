#pragma once
#include <vector>

#include "GameTool/SingletonUI.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class SkeletonGraphic;
}  // namespace engine

namespace Tollvar::FirebaseService {
struct DataConfig;
struct SelectModeConfig;
}  // namespace Tollvar::FirebaseService

namespace GameTool {

class ItemSelectModeController;

// The home screen: the currency bar, one card per mode (the map rows in the remote order), the
// skin shop (two crew figures on its button show random skins), pet shop, lucky wheel and
// challenge buttons, and the click blocker a paid start raises.
class HomeMenu : public SingletonUI<HomeMenu> {
public:
    engine::Ref<engine::Button> settingButton;
    engine::Ref<engine::Button> skinShopButton;
    engine::Ref<engine::Button> petShopButton;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Button> challengeModeButton;
    std::vector<engine::Ref<engine::SkeletonGraphic>> skinShopBtnGraphic;
    std::vector<engine::Ref<ItemSelectModeController>> listItemSelectModeControl;
    engine::Ref<engine::GameObject> blockClickObj;
    std::vector<int> indexSkin;
    int random1 = 0;
    int random2 = 0;

    static constexpr int kCards = 7;
    static constexpr int kPreviewSkins = 28;

    HomeMenu();

    void Init(const Args& args) override;
    // The cards from the remote DataConfig (or the one given) and SelectModeConfig.
    void SetDataForSelectMode();
    void SetDataForSelectMode(const Tollvar::FirebaseService::DataConfig& order,
                              std::shared_ptr<const Tollvar::FirebaseService::SelectModeConfig> prices);
    void OpenSKinPopup();
    void OpenPetPopup();
    void OpenSpinPopup();
    void ChallengeModeButtonClick();
    void OpenSettingPopup();
    void SetActiveBlockClick(bool value);
    // The one mode start of this screen: true the first time, false once a mode is starting.
    bool BeginModeStart();
    // Gives the claim back (a start that could not be paid for).
    void CancelModeStart() { modeStarting_ = false; }
    // A remote CheckVictoryUnlockMode of false turns the saved rule off for good.
    static void ApplyRemoteUnlockRule(bool remoteCheckVictoryUnlockMode);

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine RandomSkinShopBtn(int index);

    bool modeStarting_ = false;
};

}  // namespace GameTool
