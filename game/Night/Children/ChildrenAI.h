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
    enum class StateAnim { IDLE = 0, RUN = 1 };

    engine::Ref<engine::PathAgent> pathAgent;
    engine::Ref<engine::Transform> marker;  // the destination marker the agent follows
    engine::Ref<engine::Collider2D> boxCollision;
    STATECHARACTER_MACHINE state_machine = STATECHARACTER_MACHINE::IDLE;
    StateAnim stateAnim = StateAnim::IDLE;
    float balanceSpeed = 2.5f;
    float currentSpeed = 0;
    float plusSpeed = 0, percentAnimSpeed = 0;
    bool botUseStraw = false;
    bool isMove = false;
    engine::Vector3 posMove;

    void Init();
    engine::Vector3 GetPosMove();
    void Accelation_Skill();

    // Registers "Pool/ChildrenAI".
    static void RegisterTemplate();

protected:
    void Start() override;
    void Update() override;

private:
    void CheckDirFace();
    void MoveAI();
    void SetAnimation();
};

}  // namespace Night
