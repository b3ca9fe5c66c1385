#pragma once
#include <string>

#include "GameTool/Audio/eSoundName.h"
#include "GameTool/Events/EventCallback.h"
#include "Modes/Base/CharacterBase.h"
#include "Modes/Base/CharacterCanvasController.h"
#include "Modes/RedLight/RedLightRules.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Night {
class CharacterDieController;
}

namespace Modes {

// A runner of the red-light race, the player's figure or a bot: it runs along +x or stands.
// The player's starts and stops with the hold pad; bots start and stop when the level says.
// Still running while the doll looks, it freezes in fright and waits for the doll's attack;
// at the finish it runs a few steps on and dances.
class CharacterRglController : public CharacterBase, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::BoxCollider2D> myCollider;
    engine::Ref<CharacterCanvasController> canvasControl;
    bool isBot = false;
    bool isVictory = false;
    bool isWaitingDead = false;
    int skinId = 0;
    bool isBotHasSkin = false;
    engine::Ref<Night::CharacterDieController> characterDie;
    bool isSpeedBoost = false;
    engine::Ref<engine::SkeletonAnimation> ghostTrail;

    void SetBot(bool value) { isBot = value; }
    void SetRules(const RedLightRules& rules) { rules_ = &rules; }
    void StartRun();
    void StopRun();
    // Frozen in fright until the doll's attack; once only.
    void WaitingDead();
    void SpeedBooster();
    void SetNameCharacter(const std::string& name);
    void SetSkin(int id);
    // The skin part the walker wears ("Char/B" + id, or "Char/A" + id for a plain bot).
    std::string SkinPart() const;
    // Walkers that can still be told to run or stop.
    bool CanBeSteered() const { return currentState != CharacterState::Dead && !isWaitingDead && !isVictory; }

    void SetupStart() override;
    void ResetAll() override;
    void MoveHorizontal(float horizontal) override;
    void Dead() override;
    void Revive() override;
    void IdleState() override;
    void MoveState() override;
    void MoveStateUpdate() override;
    void DeadState() override;
    void VictoryState() override;
    void PoseState() override;
    void ScareState() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

protected:
    void OnDestroy() override;

private:
    void SetupPlayer();
    void SetupBot();
    void UpdatePlayerInfoEventRegisterListener();
    void PlayAnimation(const std::string& name, bool loop);
    void Voice(GameTool::eSoundName sound);
    void StandStill(CharacterState state);
    engine::Routine DelayTimeStopMove();
    const RedLightRules* rules_ = &RedLightRules::Get();
    GameTool::EventCallback playerInfoListener_;
};

}  // namespace Modes
