#pragma once
#include <string>
#include <vector>

#include "GameTool/Audio/eSoundName.h"
#include "Modes/RedLight/BossSlowMurkaState.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace Modes {

class CharacterRglController;
class RglLevelController;
class RglTongueBeams;

// The watching doll at the end of the red-light field. It looks away while a song plays and the
// HUD's danger gauge fills, turns to face the field, kills every walker still running with its
// tongue (one beam per victim, two at a time), then turns back and the bots run again. When the
// countdown runs out it turns at once and kills everybody not yet finished.
class BossSlowMurkaController : public engine::Behaviour {
public:
    BossSlowMurkaState currentState = BossSlowMurkaState::None;
    engine::Ref<GameTool::RigAnimationController> animationControl;
    engine::Ref<RglTongueBeams> beams;
    std::vector<engine::Ref<CharacterRglController>> listCharacterTarget;
    float timeToRotate = 3;
    float timeDelayPatrol = 1;
    float currentTimeDelayPatrol = 1;
    bool isAttacking = false;
    std::string idle = "idle", turn = "turn", turnBack = "turn_back", attack = "attack";

    void BossStart();
    void PatrolIfTimeup();
    virtual void ChangeState(BossSlowMurkaState state, bool isReset = false);
    virtual void StateNormal();
    virtual void StateUpdate();
    // Beams the doll can aim at once.
    int BeamCount() const;
    // Idle with no song running: nobody was left to watch when it last looked away.
    bool IsResting() const;

protected:
    void Start() override;
    void Update() override { StateUpdate(); }

private:
    static engine::Ref<RglLevelController> Level();
    void IdleState();
    void TurnState();
    void PatrolState();
    void PatrolStateUpdate();
    void TurnBackState();
    void Attack(const std::vector<engine::Ref<CharacterRglController>>& victims);
    void TongueAttack();
    void StopBeams();
    void Sound(GameTool::eSoundName sound);
    engine::Routine DelayTimeToTurn();
};

}  // namespace Modes
