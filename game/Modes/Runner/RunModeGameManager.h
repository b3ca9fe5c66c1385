#pragma once
#include <any>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Types/BossType.h"
#include "Data/Types/ItemResourceType.h"
#include "Data/Types/SkillNameType.h"
#include "GameTool/Events/EventCallback.h"
#include "GameTool/SingletonComponent.h"
#include "Modes/Runner/RunModeTypes.h"
#include "Modes/Runner/RunnerRules.h"
#include "Services/Analytics/AnalyticValue.h"
#include "engine/core/Vector3.h"

namespace Modes {

// The runner's flow: it opens the HUD, starts the level on the tap to play, turns a death into
// the revive offer or the defeat, runs the revive countdown, turns the finish into the victory,
// counts the coins and diamonds picked up and applies the boosters taken before the level.
class RunModeGameManager : public GameTool::SingletonComponent<RunModeGameManager> {
public:
    TypeGamePlayStatus typeGamePlayStatus = TypeGamePlayStatus::None;
    GameTool::BossType bossPlayerDieType = GameTool::BossType::None;
    RunModeDeadType runModeDeadType = RunModeDeadType::Knife;
    bool isFirstDead = false;
    bool isStopCheck = false;
    int currentTimeCountDownAfterRevive = 3;
    std::vector<GameTool::SkillNameType> listSkillAdded;

    int CoinCollect() const { return coinCollect_; }
    int DiamondCollect() const { return diamondCollect_; }
    const RunnerRules& Rules() const { return *rules_; }

    void PlayGame();
    bool IsCanCheck() const { return !isStopCheck && typeGamePlayStatus == TypeGamePlayStatus::Playing; }
    void CheckSkillAdded(GameTool::SkillNameType skill);
    void CollectCoin(int value) { coinCollect_ += value; }
    void CollectDiamond(int value) { diamondCollect_ += value; }
    void Revive();
    void Lose();
    void ShowLose();
    void Victory();
    void ShowVictory();
    void WaitReadyAfterRevive();
    void SetBoostSpeed();
    void ActiveShield();
    void Magnet();
    void ChangeGamePlayStatus(TypeGamePlayStatus status) { typeGamePlayStatus = status; }
    void SetStopCheck(bool value) { isStopCheck = value; }

    // The "mode" parameter of the runner's analytics.
    static Tollvar::Analytics::AnalyticMap ModeParameter();
    // The runner's analytics level: the saved counter + 1.
    static int AnalyticsLevel();
    // The "runner" section of the state dump.
    static void RegisterDumpSection();
    // The hazards on screen, left to right: kind, x and what each is doing.
    static nlohmann::ordered_json HazardsInView();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPlayerDead(const std::any& param);
    void OnVictory();
    void InstallPopupView();
    void CollectPickup(GameTool::ItemResourceType type, int value, engine::Vector3 at);
    void RaiseSavedLevel();
    engine::Routine DelayTimeAfterRevive();
    const RunnerRules* rules_ = &RunnerRules::Get();
    int coinCollect_ = 0;
    int diamondCollect_ = 0;
    GameTool::EventCallback deadListener_, victoryListener_;
};

}  // namespace Modes
