/*
 * Moves the pet after its owner in the fixed step and varies its idle animation in the frame step.
 * The two meet in currentState: the distance check switches between idle and follow, and
 * CheckStateNormal turns that state, together with isScare and isSmile, into a looping animation.
 * Following needs both an owner and canFollow; without them the pet keeps its place and state.
 */
#include "Night/Crew/PetController.h"

#include "Data/Profile/GameData.h"
#include "Night/Crew/CharacterManager.h"
#include "Presentation/Rig/PetAnimState.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace Night {
using GameTool::PetAnimState;

namespace {
// The smooth-damp of a spring with critical damping, no speed cap.
engine::Vector2 SmoothDamp(engine::Vector2 current, engine::Vector2 target, engine::Vector2& velocity, float smoothTime,
                           float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of e^-x. At rest, 2 units away, with smoothTime 1 and dt 0.02: x
    // is 0.04, exp about 0.961, and the step covers only about 0.0015 while the speed rises to
    // about 0.15.
    float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    engine::Vector2 change = current - target;
    engine::Vector2 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * exp;
    engine::Vector2 out = target + (change + temp) * exp;
    // No overshoot past the target.
    engine::Vector2 toTarget = target - current, toOut = out - target;
    // A positive dot product means the step went beyond the target; the position is then pinned
    // there and the velocity becomes zero, since out already equals target.
    if (toTarget.x * toOut.x + toTarget.y * toOut.y > 0) {
        out = target;
        velocity = (out - target) * (1.f / dt);
    }
    return out;
}
}  // namespace

bool PetController::IsKnownPet(int id) {
    // Without loaded game data, the ids 0 to kPetCount - 1 count as known.
    if (!GameTool::GameData::IsInstanceValid()) return id >= 0 && id < GameTool::PetResourceData::kPetCount;
    for (const auto& row : GameTool::GameData::Instance()->petResourceData.listPetResource)
        if (row.id == id) return true;
    return false;
}

void PetController::SetDataPet(int id) {
    idPet = id;
    SetSkeleton();
}

void PetController::SetSkeleton() {
    if (animationControl == nullptr) return;
    std::string asset = "Pets/Pet_" + std::to_string(idPet);
    if (GameTool::GameData::IsInstanceValid()) {
        // A table row for this id replaces the name built from it.
        for (const auto& row : GameTool::GameData::Instance()->petResourceData.listPetResource)
            if (row.id == idPet) asset = row.mainSkeletonDataAsset;
    }
    animationControl->ChangeSkeletonDataAsset(asset, {"default"});
    animationControl->ResetAnimationState();
    CheckStateNormal();
}

void PetController::SetScare(bool value) {
    // Set without comparing with the old state, so the animation changes even when the pet is
    // already idle.
    currentState = PetState::Idle;
    isScare = value;
    CheckStateNormal();
}

void PetController::ChangeState(PetState state, bool isReset) {
    if (!isReset && state == currentState) return;
    currentState = state;
    CheckStateNormal();
}

void PetController::SetFlip(bool isRight) {
    if (animationControl != nullptr) animationControl->SetScaleSkeletonX(isRight ? 1.f : -1.f);
}

void PetController::Play(const char* name) {
    if (animationControl != nullptr) animationControl->SetAnimation(name, true, 1);
}

void PetController::CheckStateNormal() {
    switch (currentState) {
        case PetState::Idle:
            if (isScare) {
                scareLoops_ = 0;
                if (animationControl == nullptr) return;
                engine::Ref<PetController> self(this);
                animationControl->SetAnimationLoopSame(PetAnimState::Scare, true, 1, [self] {
                    if (self == nullptr || !self->isScare) return;
                    // The third callback switches to the sad idle; the first two let the scare
                    // loop go on.
                    if (++self->scareLoops_ > 2) self->Play(PetAnimState::IdleSad);
                });
            } else {
                Play(isSmile ? PetAnimState::IdleSmile : PetAnimState::Idle);
            }
            break;
        case PetState::Follow: Play(isSmile ? PetAnimState::RunSmile : PetAnimState::Run); break;
        case PetState::None: break;
    }
}

void PetController::Start() {
    // A fresh pet begins in None, which plays nothing; one already made idle, for instance by
    // SetScare, keeps its animation.
    if (currentState != PetState::Idle) ChangeState(PetState::Idle, true);
}

void PetController::Update() {
    if (currentState == PetState::Idle) IdleStateUpdate();
}

void PetController::IdleStateUpdate() {
    if (isScare) return;
    if (currentTimeToSmile >= timeToSmile) {
        currentTimeToSmile = 0;
        timeToSmile = engine::Random::Range(3.f, 5.f);
        // The flag outlasts the idle spell: CheckStateNormal also uses it to choose between the
        // two run animations.
        isSmile = engine::Random::Range(0.f, 1.f) >= 0.5f;
        Play(isSmile ? PetAnimState::IdleSmile : PetAnimState::Idle);
    } else {
        currentTimeToSmile += engine::Time::DeltaTime();
    }
}

void PetController::FixedUpdate() { CheckFollow(); }

void PetController::CheckFollow() {
    if (!canFollow || characterFollow == nullptr) return;
    engine::Vector3 owner3 = characterFollow->GetTransform()->Position();
    engine::Vector3 me3 = GetTransform()->Position();
    engine::Vector2 owner{owner3.x, owner3.y}, me{me3.x, me3.y};
    float d = (owner - me).Magnitude();
    if (d >= 1) {
        engine::Vector2 next = SmoothDamp(me, owner, currentVelocity, moveSpeed, engine::Time::FixedDeltaTime());
        if (myBody != nullptr) myBody->MovePosition(next);
        else GetTransform()->SetPosition({next.x, next.y, me3.z});
        SetFlip(me.x < owner.x);
        // A scared pet still moves toward its owner but keeps its state, so a run doesn't replace
        // the scare animation.
        if (!isScare && currentState != PetState::Follow) ChangeState(PetState::Follow, false);
    } else if (!isScare && currentState != PetState::Idle) {
        ChangeState(PetState::Idle, false);
    }
}

}  // namespace Night
