#pragma once
#include <functional>
#include <string>

#include "Data/Types/BossType.h"
#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Events/EventCallback.h"
#include "Modes/Runner/RunModeTypes.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Modes {

class CharacterRunModeBase;

// The monster that chases the runner from the left: it closes in while the runner is held up,
// drops back (never past its leftmost point) while the runner runs, and kills or seizes the
// runner on contact.
class BossRunModeBase : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    GameTool::BossType bossType = GameTool::BossType::Wobbo;
    RunModeDeadType bossRunDeadType = RunModeDeadType::Wobbo;
    engine::Ref<GameTool::RigAnimationController> animationControl;
    engine::Ref<GameTool::AudioObjectController> audioControl;
    engine::Ref<CharacterRunModeBase> characterCatch;
    bool canCheckMove = false;
    bool moveRight = true;
    float minPosXMove = 0;
    float moveSpeed = 4;
    float moveSpeedDown = 2;
    float directionMove = 1;
    bool isAttackingCharacter = false;
    bool isLose = false;

    // The kinds that hold the runner until their attack lands instead of killing at once.
    static bool Seizes(GameTool::BossType kind);
    // The attack clip of a kind: "attack" for the striking kinds, "attack_moderun" otherwise.
    static const char* AttackAnimation(GameTool::BossType kind);

    virtual void SetupStart();
    // Runs (the run clip looping) to that x at `speed` units per second, then calls `arrived`.
    void DoMoveToXPos(float posX, float speed, std::function<void()> arrived);
    void SetDirectionMove(bool right);
    void Idle();
    void Lose();
    void AttackCharacter(const engine::Ref<CharacterRunModeBase>& runner);
    void SetIfCharacterRevive();
    void RunIfCharacterRevive();
    void KillDoMove();
    void SetMinPosMove(float x) { minPosXMove = x; }
    void SetCanCheckMove(bool value) { canCheckMove = value; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Start() override { SetupStart(); }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void HandleAnimationStateEvent(const std::string& eventName);
    void Sound(GameTool::eSoundName name);

private:
    void OnPlayerDead();
    void OnLoseEvent();
    GameTool::EventCallback deadListener_, victoryListener_, winListener_;
};

}  // namespace Modes
