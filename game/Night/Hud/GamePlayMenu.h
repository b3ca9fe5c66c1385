#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameTool/Screens/SingleJoystick.h"
#include "GameTool/SingletonUI.h"
#include "Night/Hud/AvatarSlotController.h"
#include "Night/Hud/RankSlot.h"
#include "Night/Hud/SlotItemsIngame.h"
#include "Night/Hud/TaskSlot.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Night {

// The night's heads-up display: the countdown, the objective panels, the alive panel, the race
// ranking, the action buttons and the crew-mates' names. It starts the night.
class GamePlayMenu : public GameTool::SingletonUI<GamePlayMenu> {
public:
    engine::Ref<engine::Button> settingButton, cabinetHideBtn, attackHandBtn, skillDrop, boosterShopButton, missionButton;
    engine::Ref<GameTool::SingleJoystick> joystick;
    engine::Ref<engine::Text> txtTimeGame, txtItemDisplay;
    engine::Ref<engine::GameObject> itemDisplayIngame, rankPanel, alivePanel, ItemCollectPanel;
    engine::Ref<engine::TweenAnimation> itemDisplayTween;  // the counter badge's pop
    engine::Ref<engine::SkeletonGraphic> characterCrewling;  // the player's figure in its skin
    std::string previewSkin;                                  // the part it was dressed in
    engine::Ref<engine::Transform> contentRanking, alivePanelContent, itemPanelContent;
    float timeGamePlay = 45;
    float currentTimeCountdown = 45;
    static inline std::vector<std::string> listNamePlayer;
    int numberDisplaytask = 0;
    std::vector<engine::Ref<AvatarSlotController>> avatarSloList;
    std::vector<engine::Ref<SlotItemsIngame>> slotItemList;
    std::vector<engine::Ref<RankSlot>> listRanking;
    std::vector<engine::Ref<TaskSlot>> taskSlotlist;
    engine::Ref<engine::Transform> scrollTask;
    engine::Ref<engine::RectTransform> taskPanel;  // slides out of view and back (SetTaskClick)
    engine::Ref<engine::Button> btnTaskClick;
    bool isDisplayTask = true;
    engine::Ref<RankSlot> rankPlayer;
    std::vector<int> dataRank;
    int currentCollect = 0;
    int ticks = 0;  // countdown ticks so far (state dump, tests)

    void StartCountdown();
    void ContinueCountdown();
    void ContinueCountDownTime() { ContinueCountdown(); }
    void MoreTime();
    void SetMoreTimeCountdown();
    void ActiveSkillDropButton(bool active);
    void SetActiveShopBoosterButton(bool active);
    void SetActiveMissionButton(bool active);
    void SetItemDisplayIngame(int current, int total);
    void LoadItemsCollectIngame(int count);
    void LoadAlivePanel(int idChar, int idSkin, bool bothasskin);
    void CheckStateAlive(bool death, int id, int value);
    void LoadDataRanking();
    void UpgradeRanking(int id, int room);
    // Task panel rows: one per task station of the level, one machine count, one kill count.
    void LoadTaskMiniGames(int count);
    void LoadTaskMachine(int n);
    void LoadTaskCharMonster(int n);
    void OpenSettingPopup();
    void BoosterShopButtonClick();
    // Slides the task panel out (-500) or back (0) in 0.2 s; the button waits for the slide.
    void SetTaskClick();
    // The booster button flies in from the middle of its parent, then pulses.
    void EffectBoosterIcon();

    // The HUD's entries of the state dump: the panels' icons and states, the buttons shown.
    nlohmann::ordered_json DumpEntry() const;

    // Registers the template "Screens/GamePlayMenu".
    static void RegisterTemplate();

protected:
    void Start() override;

private:
    engine::Routine OpeningWait();
    engine::Routine CooldownTimeGame();
    void ShowTime();
    void EffectCountdownTimeUp();
    // The preview figure wears the player's skin ("Char/B" + the selected id).
    void DressPreview();
};

}  // namespace Night
