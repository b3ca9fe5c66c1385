#pragma once
#include "Night/Crew/CharacterManager.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/Collider2D.h"

namespace Night {

// A roaming figure of the children scene: walks the level's path grid from free cell to free
// cell for ever.
class ChildrenAI : public CharacterManager {
public:
    enum class STATECHARACTER_MACHINE { IDLE = 0, MOVEAI = 1 };

    engine::Ref<engine::PathAgent> pathAgent;
    engine::Ref<engine::Transform> marker;  // the destination marker the agent follows
    engine::Ref<engine::Collider2D> boxCollision;
    STATECHARACTER_MACHINE state_machine = STATECHARACTER_MACHINE::IDLE;
    float balanceSpeed = 2.5f;
    engine::Vector3 posMove;

    void Init();
    engine::Vector3 GetPosMove();
    // Records the crew's boost; a roaming figure keeps its pace and its run.
    void Accelation_Skill() override;

    // Registers "Pool/ChildrenAI".
    static void RegisterTemplate();

protected:
    // The base start (night and mixed skin), then the roaming set-up.
    void Start() override;
    // The night the children scene looked up.
    GameTool::NightKind StartingNight() const override;
    void Update() override;

private:
    void CheckDirFace();
    void MoveAI();
    // Plays the run and idle animations directly: the figure has no animation-state machine.
    void SetAnimation() override;
};

}  // namespace Night
