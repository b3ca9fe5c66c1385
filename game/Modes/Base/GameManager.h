#pragma once
#include <memory>
#include <string>

#include "Data/Profile/LevelPlayInfoData.h"
#include "Data/Types/ItemResourceType.h"
#include "GameTool/Events/EventCallback.h"
#include "GameTool/SingletonComponent.h"
#include "Services/Analytics/AnalyticID.h"
#include "Services/Analytics/AnalyticValue.h"

namespace Modes {

// The manager of a mode scene played on the generic bases: its play status and the standard
// result flow (the revive offer, the victory and defeat popups after their delays) with the
// play analytics. A subclass is reached as GameManager::Instance() whatever it is.
class GameManager : public GameTool::SingletonComponent<GameManager> {
public:
    using GamePlayState = Tollvar::Analytics::AnalyticID::GamePlayState;

    GamePlayState gameplayStatus = GamePlayState::none;
    float delayTimeShowRevive = 0;
    float delayTimeShowLose = 3;
    float delayTimeShowVictory = 3;
    bool limitRevive = true;
    int maxCountShowRevive = 1;
    int currentCountShowRevive = 0;
    int Score = 0;
    int CoinCollected = 0;
    int DiamondCollected = 0;
    int currentLevel = 0;
    std::shared_ptr<GameTool::LevelPlayInfoData> levelPlayData;

    virtual void SetUpStart();
    virtual void PlayGame() { gameplayStatus = GamePlayState::playing; }
    virtual void PauseGame() { gameplayStatus = GamePlayState::pause; }
    virtual void Victory();
    virtual void ShowVictoryPopup();
    virtual void Lose();
    virtual void ShowLosePopup();
    // The first death of a play (with the defaults) offers the revive; a later one loses.
    virtual void CheckRevive();
    virtual void Revive();
    virtual void ShowRevivePopup();
    virtual void SkipLevel(const std::string& placement);
    virtual void CollectResources(GameTool::ItemResourceType type, int value);
    virtual void AddScore(int value) { Score += value; }
    virtual void TrackingPlaygame();
    virtual void TrackingVictory();
    virtual void TrackingLose();
    virtual void TrackingSkip(const std::string& placement);

    // The "mode" parameter of the play's analytics: the map table's text for the saved night.
    static Tollvar::Analytics::AnalyticMap ModeParameter();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void VictoryEventRegisterListener();
    void LoseEventRegisterListener();
    // "game_end" with the play's level and `state`.
    void TrackEnd(GamePlayState state);
    void SaveRecord();
    GameTool::EventCallback victoryListener_, loseListener_;
};

}  // namespace Modes
