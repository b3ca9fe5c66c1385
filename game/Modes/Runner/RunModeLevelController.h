#pragma once
#include "GameTool/SingletonComponent.h"
#include "Modes/Runner/BossRunModeBase.h"
#include "Modes/Runner/CharacterRunModeBase.h"
#include "Modes/Runner/ObstacleRunModeBase.h"
#include "Modes/Runner/RunModeWinCollider.h"

namespace Modes {

// A runner level, on its template: scrolls the map to the left while the runner is free, sends
// the chaser drawn for the level on its entry run and then starts the runner, feeds the distance
// bar, and clears the scene of a death for the revive.
class RunModeLevelController : public GameTool::SingletonComponent<RunModeLevelController> {
public:
    engine::Ref<CharacterRunModeBase> playerRunModeControl;
    engine::Ref<BossRunModeBase> bossRunModeControl;
    engine::Ref<engine::Transform> characterStartPosSpawn;
    engine::Ref<engine::Transform> bossStartPosSpawn;
    engine::Ref<engine::Transform> bossStartPosMove;
    engine::Ref<RunModeWinCollider> winColliderTrans;
    engine::Ref<ObstacleRunModeBase> obstaclePlayerCollider;
    bool isSpeedBoost = false;
    bool canMove = false;
    engine::Ref<engine::Transform> mapMoveTrans;
    float moveSpeed = 8;
    float destinationDistance = 10;
    float currentDestinationDistanceCharacter = 10;
    int levelNumber = 0;  // the template's number
    // The kind of hazard that ended the run last (empty: none did), for the state dump.
    std::string killedBy;

    // The chaser's entry run, then the start of the level.
    void PlayGame();
    void Revive();
    void PlayGameCharacterRevive();
    void SetObstacleRunModeCollider(const engine::Ref<ObstacleRunModeBase>& obstacle) { obstaclePlayerCollider = obstacle; }
    void SetSpeedBoost();
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    void SetCanMove(bool value) { canMove = value; }
    engine::Ref<CharacterRunModeBase> PlayerRunModeControl() const { return playerRunModeControl; }
    // 0 at the runner's start point, 1 at the gate.
    float Progress() const;

protected:
    void Start() override;
    void Update() override;

private:
    void LevelSpawner();
    void ChaserArrived();
    void UpdateProgress();
};

}  // namespace Modes
