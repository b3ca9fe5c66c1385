#pragma once
#include <optional>
#include <vector>

#include "Data/Types/BossType.h"
#include "Data/Profile/LevelPlayInfoData.h"
#include "Data/Rules/NightRules.h"
#include "Data/Types/MissionIngameName.h"
#include "Data/Types/SkillNameType.h"
#include "Data/Types/TypeCharacter.h"
#include "GameTool/Events/EventCallback.h"
#include "GameTool/Screens/SingleJoystick.h"
#include "GameTool/SingletonComponent.h"
#include "GameTool/Screens/UINames.h"
#include "Night/Crew/CharacterManager.h"
#include "Services/Analytics/AnalyticValue.h"

namespace Night {

// The night scene's controller: opens the night (HUD, level template, music, analytics), owns
// the win and lose rules and stages the result popups. It looks the night's rules up once, when
// it wakes, and hands them out (Rules()) to the level, the crew, the HUD, the objects and popups.
class GameController : public GameTool::SingletonComponent<GameController> {
public:
    // Installs the monsters' view of the night.
    GameController();

    engine::Ref<CharacterManager> _charControl;
    engine::Ref<engine::GameObject> canvasScreenSpace;
    engine::Ref<GameTool::SingleJoystick> _joystick;
    bool isLose = false;
    bool isMoreTime = true;
    bool isWin = false;
    bool startGame = false;
    int currentCollectObject = 0;
    int currentKillEnemy = 0;
    GameTool::TypeCharacter typeCharacter = GameTool::TypeCharacter::None;
    GameTool::MissionIngameName activeMission = GameTool::MissionIngameName::None;
    bool isRevive = false;
    bool isTargetEnd = false;
    std::shared_ptr<GameTool::LevelPlayInfoData> levelPlayInfoData;
    int coinValue = 0;
    int DiamondValueIngame = 0;
    int maxDiamondCollectInLevel = 2;
    float percentHaveDiamondCollect = 0.2f;
    bool isCheckShowMoreTime = false;
    int levelNumber = 0;                                 // the template instantiated
    GameTool::eUIName resultPopup = GameTool::eUIName::None;  // the last result popup pushed

    // Statics shared with the home and mode scenes for the whole run.
    static inline std::vector<GameTool::SkillNameType> listSkillAdded;
    static inline int previousMapMode2 = 1;
    static inline bool isPlayChallenge = false;
    static inline int currentIndexModeChallenge = -1;
    static inline std::vector<int> listIdModeChallenge;

    int CoinValueIngame() const { return coinValue; }
    void SetCoinValueIngame(int v) { coinValue = v; }

    void CheckWin(int typeValue, int count);
    void CheckLose(bool isEndTime);
    void ShowMission();
    void CheckSkillAdded(GameTool::SkillNameType skill);
    bool CheckShowMoreTime();
    void GetCharacterControl(engine::Ref<CharacterManager> player) { _charControl = std::move(player); }
    void MoveCameraToKeyPosWin();
    void CheckCharRevive();
    bool HaveCollectDiamond() const { return DiamondValueIngame < maxDiamondCollectInLevel; }
    void CollectDiamond(int value) { DiamondValueIngame += value; }
    // A bonus diamond for a key pickup or a task the player finished.
    void TryBonusDiamond();
    void Replay();
    // The monster kind that defeated the player, as the player's dead figure recorded it when the
    // monster's blow reached it; None while the player is alive (time-up, after a revival).
    GameTool::BossType PlayerKiller() const;
    // The night's mode text under "challenge_mode", or "mode" inside a challenge chain: the
    // extra parameter of every analytics call of the night scene.
    static Tollvar::Analytics::AnalyticMap ModeParameter();

    // The rules of the night being played, as looked up when the controller woke (a saved
    // night outside the scene's four was logged once then and plays the key night); the key
    // night's rules when no night controller exists.
    static const GameTool::NightRules& Rules();
    // The night being played as its saved number (the key night's when out of range): the
    // monsters still read the night this way.
    static int CurrentNight();
    // The night's objective target.
    static int NightTarget();
    // The template for the night from its pool (a night that avoids repeats updates
    // previousMapMode2).
    static int InitRandomLevel(const GameTool::NightRules& night);
    // The task popup of a task; None for none.
    static GameTool::eUIName MissionPopup(GameTool::MissionIngameName mission);

    // The "night" section of the state dump.
    static void RegisterDumpSection();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The win camera reached the delivery point: its win effect plays, then the victory follows.
    void WinCameraArrived();
    engine::Routine DelayShowWin();
    engine::Routine DelayShowLose();
    void WinCharacters();
    void LoseMonsters();
    void TrackPlaying(int state);
    GameTool::EventCallback reviveListener_;
    bool listening_ = false;
    GameTool::NightKind nightKind_ = GameTool::NightKind::Keys;
};

}  // namespace Night
