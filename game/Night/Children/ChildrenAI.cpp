/*
 * Builds and drives a figure that wanders between free cells of the level. The destination lives
 * in posMove and is copied to a marker transform, which the path agent follows. Each Update sets
 * the agent's speed and the facing, derives isMove from the agent's velocity, and then lets MoveAI
 * choose the animation and, on arrival, a new cell. The cells come from ChildrenController;
 * without it the last posMove stays in force.
 */
#include "Night/Children/ChildrenAI.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Pooling/BasePooling.h"
#include "Night/Children/ChildrenController.h"
#include "Night/Children/GameChildrenController.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Night {

void ChildrenAI::RegisterTemplate() {
    if (engine::Templates::Has("Pool/ChildrenAI")) return;
    engine::Templates::Register("Pool/ChildrenAI", [](engine::Transform* parent) {
        using namespace engine;
        auto go = GameObject::Create("ChildrenAI", parent);
        go->SetTag("Player");
        go->AddComponent<GameTool::BasePooling>();
        auto shadow = GameObject::Create("Shadow", go->GetTransform());
        shadow->GetTransform()->SetLocalScale({1.6f, 1.0f, 1});
        auto shadowSprite = shadow->AddComponent<SpriteRenderer>();
        shadowSprite->SetSprite("Shadow");
        shadowSprite->SetSortingLayerName("Character");
        auto figure = go->AddComponent<ChildrenAI>();
        auto visual = GameObject::Create("Skeleton", go->GetTransform());
        visual->GetTransform()->SetLocalScale({1.6f, 1.6f, 1});
        figure->skeleton = visual->AddComponent<SkeletonAnimation>("Crew/Character");
        figure->skeleton->SetSortingLayerName("Character");
        auto collider = go->AddComponent<CircleCollider2D>();
        collider->SetRadius(0.6f);
        collider->SetOffset({0, 0.5f});
        // Stays off until Start switches it according to the night's solidCrew rule.
        collider->SetEnabled(false);
        figure->boxCollision = collider;
        figure->pathAgent = go->AddComponent<PathAgent>();
        return go;
    });
}

void ChildrenAI::Start() {
    CharacterManager::Start();
    Init();
    if (boxCollision != nullptr) boxCollision->SetEnabled(Rules().solidCrew);
    // Replaces the destination that Init drew; the marker catches up in the next MoveAI.
    GetPosMove();
}

GameTool::NightKind ChildrenAI::StartingNight() const { return GameChildrenController::Rules().kind; }

void ChildrenAI::Init() {
    currentSpeed(8);
    totalBox = 1;
    // An existing marker is reused, so calling Init again does not leave a second one in the
    // scene.
    if (ChildrenController::IsInstanceValid() && marker == nullptr) marker = ChildrenController::Instance()->SetTargetAI();
    state_machine = STATECHARACTER_MACHINE::MOVEAI;
    engine::Vector3 p = GetPosMove();
    if (marker != nullptr) marker->SetPosition(p);
    if (pathAgent != nullptr) {
        pathAgent->target = marker;
        pathAgent->SetCanMove(true);
    }
}

engine::Vector3 ChildrenAI::GetPosMove() {
    if (ChildrenController::IsInstanceValid()) posMove = ChildrenController::Instance()->GetPosRoamingGrid();
    return posMove;
}

void ChildrenAI::Accelation_Skill() {
    plusSpeed = GameTool::GameData::CurrentStatsCharacter().skillplayer.plusSpeedMove;
    percentAnimSpeed = 0.5f;
}

void ChildrenAI::Update() {
    CheckDirFace();
    // Has to be worked out before MoveAI, whose SetAnimation reads it. The small threshold keeps a
    // nearly still agent in idle.
    isMove = pathAgent != nullptr && pathAgent->CanMove() && pathAgent->DesiredVelocity().Magnitude() > 0.01f;
    MoveAI();
}

void ChildrenAI::CheckDirFace() {
    if (pathAgent == nullptr) return;
    // With the 8 set in Init and the default balanceSpeed of 2.5, the agent moves at no more than
    // 5.5.
    pathAgent->SetMaxSpeed(currentSpeed() - balanceSpeed);
    if (!pathAgent->CanMove() || skeleton == nullptr) return;
    float x = pathAgent->DesiredVelocity().x;
    if (auto* rig = skeleton->GetSkeleton()) {
        // A zero x keeps the last facing.
        if (x > 0) rig->SetScaleX(1);
        else if (x < 0) rig->SetScaleX(-1);
    }
}

void ChildrenAI::MoveAI() {
    if (state_machine != STATECHARACTER_MACHINE::MOVEAI) return;
    SetAnimation();
    engine::Vector3 p = GetTransform()->Position();
    // Arrival means being closer than 0.3 units. The draw may return the cell the figure stands
    // on, in which case the next frame simply draws again.
    if ((p - posMove).Magnitude() < 0.3f) GetPosMove();
    if (marker != nullptr) marker->SetPosition(posMove);
}

void ChildrenAI::SetAnimation() {
    using S = STATE_ANIM_CHARACTER;
    // Comparing with stateAnim starts each loop once per change; without it the animation would be
    // restarted every frame.
    if (isMove && stateAnim != S::RUN) {
        stateAnim = S::RUN;
        state = "run";
        PlayAnimation("run", true);
    } else if (!isMove && stateAnim != S::IDLE) {
        stateAnim = S::IDLE;
        state = "idle";
        PlayAnimation("idle", true);
    }
}

}  // namespace Night
