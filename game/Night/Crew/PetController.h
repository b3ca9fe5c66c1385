#pragma once
#include "GameTool/Pooling/BasePooling.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

namespace GameTool {
class RigAnimationController;
}

namespace Night {
class CharacterManager;

// The small companion trailing a crew figure: smoothed following, facing its owner, an idle
// with an occasional smile, and cowering once its owner dies. Pooled ("Pet").
class PetController : public GameTool::BasePooling {
public:
    enum class PetState { None = 0, Idle = 1, Follow = 2 };

    int idPet = 0;
    engine::Ref<engine::Rigidbody2D> myBody;
    engine::Ref<GameTool::RigAnimationController> animationControl;
    PetState currentState = PetState::None;
    bool canFollow = false;
    float moveSpeed = 1;  // smoothing time of the follow, seconds
    engine::Ref<CharacterManager> characterFollow;
    bool isSmile = false;
    float timeToSmile = 3;
    float currentTimeToSmile = 0;
    bool isScare = false;
    engine::Vector2 currentVelocity{};

    // A pet id the pet table knows.
    static bool IsKnownPet(int id);

    void SetDataPet(int id);
    void SetSkeleton();
    void SetScare(bool value);
    void ChangeState(PetState state, bool isReset);
    void SetFollow(engine::Ref<CharacterManager> owner) { characterFollow = std::move(owner); }
    void SetMoveSpeed(float value) { moveSpeed = value; }
    void SetCanFollow(bool value) { canFollow = value; }
    void SetFlip(bool isRight);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void CheckStateNormal();
    void IdleStateUpdate();
    void CheckFollow();
    void Play(const char* name);
    int scareLoops_ = 0;
};

}  // namespace Night
