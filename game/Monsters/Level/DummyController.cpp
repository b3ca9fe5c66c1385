/*
 * Runs a pooled minion as a small state machine: Idle counts down, Patrol looks for a figure each
 * frame, Chase follows it until one is near or time runs out, and Attack ends in a strike that
 * switches the object off. Changes go through ChangeState, and EnterState does the one-time work
 * of the new state. Spawn arms an object from the pool anew, so what its last use left behind has
 * to be reset on the way into Idle or Chase.
 */
#include "Monsters/Level/DummyController.h"

#include "GameTool/LayerName.h"
#include "GameTool/Pooling/BasePooling.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Monsters/Base/MonsterLook.h"
#include "Monsters/Base/MonsterNight.h"
#include "Presentation/Rig/CharacterAnimState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

namespace Monsters {

// Arms the dummy here because a reused object does not get Start again. The result is null without
// a pooling manager, a pooled object or the component.
engine::Ref<DummyController> DummyController::Spawn(engine::Vector3 position) {
    if (!GameTool::PoolingManager::IsInstanceValid()) return {};
    auto item = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::DummyBoss, nullptr, position);
    if (item == nullptr) return {};
    auto dummy = item->GetGameObject()->GetComponent<DummyController>();
    if (dummy != nullptr) dummy->InitStart();
    return dummy;
}

void DummyController::Awake() {
    // The monster base's summon arms the dummy by name.
    RegisterMethod("InitStart", [this] { InitStart(); });
    if (pathAgent == nullptr) pathAgent = GetGameObject()->GetComponent<engine::PathAgent>();
}

// A dummy the pool handed out was armed by Spawn before its first frame: starting must not
// show it up a second time.
void DummyController::Start() {
    if (!armed_) InitStart();
}

void DummyController::InitStart() {
    // Set once and never cleared: it only tells Start that the dummy is already armed.
    armed_ = true;
    if (pathAgent != nullptr) pathAgent->SetCanMove(false);
    if (currentState != DummyState::Idle) ChangeState(DummyState::Idle);
    ++appearCount;
    MonsterLook::Shot(audioControl, GameTool::eSoundName::DummyAppear);
}

// A change to the current state is ignored and reloads no timer. The new state is stored first
// because EnterState switches on it.
void DummyController::ChangeState(DummyState state) {
    if (state == currentState) return;
    currentState = state;
    EnterState();
}

void DummyController::EnterState() {
    using Anim = GameTool::CharacterAnimState;
    switch (currentState) {
        case DummyState::None:
            if (pathAgent != nullptr) pathAgent->SetCanMove(false);
            break;
        case DummyState::Idle:
            // A target kept from the last use would send Patrol straight into Chase without a look
            // around.
            chaseTrans = {};
            currentIdleTime = idleTime;
            if (animationControl != nullptr) animationControl->SetAnimation(Anim::Idle, true, 1);
            break;
        case DummyState::Chase:
            if (pathAgent != nullptr) {
                pathAgent->SetMaxSpeed(speedChase);
                pathAgent->SetCanMove(true);
            }
            currentTimeToChaseAttack = timeToChaseAttack;
            if (animationControl != nullptr) animationControl->SetAnimation(Anim::Run[0], true, 1);
            MonsterLook::Shot(audioControl, GameTool::eSoundName::DummyChase);
            break;
        case DummyState::Attack: {
            if (pathAgent != nullptr) pathAgent->SetCanMove(false);
            // The clip loops and may call back more than once; Strike leaves the Attack state, so
            // this check lets a single strike through.
            engine::Ref<DummyController> self(this);
            if (animationControl != nullptr)
                animationControl->SetAnimation(Anim::Attack, true, 1, [self] {
                    if (self != nullptr && self->currentState == DummyState::Attack) self->Strike();
                });
            MonsterLook::Shot(audioControl, GameTool::eSoundName::DummyBye);
            break;
        }
        case DummyState::Patrol:
        case DummyState::Dead:
            break;
    }
}

void DummyController::Update() { CheckUpdateState(); }

// One state is served per frame, so a change made here shows in the next one: the search begins
// the frame after the idle time ends.
void DummyController::CheckUpdateState() {
    switch (currentState) {
        case DummyState::Idle: IdleStateUpdate(); break;
        case DummyState::Patrol: PatrolStateUpdate(); break;
        case DummyState::Chase: ChaseStateUpdate(); break;
        default: break;
    }
}

void DummyController::IdleStateUpdate() {
    currentIdleTime -= engine::Time::DeltaTime();
    if (currentIdleTime <= 0) ChangeState(DummyState::Patrol);
}

void DummyController::PatrolStateUpdate() {
    FindCharacterPatrol();
    if (chaseTrans != nullptr) ChangeState(DummyState::Chase);
}

engine::Vector2 DummyController::Position2D() const {
    engine::Vector3 p = GetTransform()->Position();
    return {p.x, p.y};
}

bool DummyController::InSight(engine::Vector2 point) const {
    engine::Vector2 from = Position2D();
    engine::Vector2 to = point - from;
    float distance = to.Magnitude();
    // A zero distance would divide by zero below. An offset of (3, 4) gives distance 5 and
    // direction (0.6, 0.8), and the ray stops at the point, so walls behind it do not count.
    if (distance <= 0) return true;
    return !engine::Physics2D::Raycast(from, to / distance, distance, wallLayerMask);
}

void DummyController::FindCharacterPatrol() {
    // With no direction and no length the cast is a plain overlap test of the circle. It yields
    // one hit, and if a wall hides that one the target stays as it was.
    auto hit = engine::Physics2D::CircleCast(Position2D(), rangePatrol, {0, 0}, 0, characterLayer);
    if (!hit) return;
    engine::Vector3 p = hit.collider->GetTransform()->Position();
    if (InSight({p.x, p.y})) SetFollow(hit.collider->GetTransform());
}

// The target must not be null. Its position is stored as well, so that a chase keeps a last known
// place once the transform is gone.
void DummyController::SetFollow(engine::Transform* target) {
    chaseTrans = engine::Ref<engine::Transform>(target);
    engine::Vector3 p = target->Position();
    posChaseTrans = {p.x, p.y};
    if (pathAgent != nullptr) pathAgent->target = chaseTrans;
}

void DummyController::ChaseStateUpdate() {
    if (chaseTrans != nullptr) {
        engine::Vector3 p = chaseTrans->Position();
        posChaseTrans = {p.x, p.y};
    } else {
        FindCharacterPatrol();
    }
    // The chase lasts about 5 s at most, which at speed 5 is 25 units of path; after that the
    // dummy strikes wherever it is.
    if (currentTimeToChaseAttack > 0) {
        currentTimeToChaseAttack -= engine::Time::DeltaTime();
        // Nearness to the followed figure ignores walls here; the look below accepts another
        // figure within 2 units, but only in sight.
        bool strike = (posChaseTrans - Position2D()).Magnitude() <= rangeChaseAttack;
        if (!strike) {
            auto near = engine::Physics2D::OverlapCircle(Position2D(), 2, characterLayer);
            if (near != nullptr) {
                engine::Vector3 p = near->GetTransform()->Position();
                strike = InSight({p.x, p.y});
            }
        }
        if (!strike) {
            CheckDirFace();
            return;
        }
        ChangeState(DummyState::Attack);
        CheckDirFace();
        return;
    }
    ChangeState(DummyState::Attack);
}

void DummyController::CheckDirFace() {
    if (pathAgent == nullptr || !pathAgent->CanMove() || animationControl == nullptr) return;
    // An x of exactly 0 keeps the last facing.
    float x = pathAgent->DesiredVelocity().x;
    if (x > 0) animationControl->SetScaleSkeletonX(1);
    else if (x < 0) animationControl->SetScaleSkeletonX(-1);
}

void DummyController::Strike() {
    engine::Vector2 at = Position2D();
    for (const auto& collider : engine::Physics2D::OverlapCircleAll(at, rangeAttack, characterLayer)) {
        if (collider == nullptr) continue;
        engine::Vector3 p = collider->GetTransform()->Position();
        if (!InSight({p.x, p.y})) continue;
        engine::GameObject* go = collider->GetGameObject();
        const auto& prey = MonsterNight::Prey();
        // Kinds other than straw and crew are left alone.
        MonsterNight::PreyKind kind = prey.KindOf(*go);
        if (kind == MonsterNight::PreyKind::Straw) prey.KnockDown(*go);
        else if (kind == MonsterNight::PreyKind::Crew) prey.Stun(*go);
    }
    MonsterLook::SpawnEffect(GameTool::ePrefabPool::SoulExplosion, GetTransform()->Position(), 3);
    if (currentState != DummyState::None) ChangeState(DummyState::None);
    GetGameObject()->SetActive(false);
}

void DummyController::RegisterTemplates() {
    MonsterLook::RegisterBurst("Pool/SoulExplosion", engine::Color::FromBytes(0xB8, 0x9C, 0xFF), 9, 0.7f);
    if (engine::Templates::Has("Pool/DummyBoss")) return;
    engine::Templates::Register("Pool/DummyBoss", [](engine::Transform* parent) {
        auto figure = MonsterLook::MakeFigure(parent, "DummyBoss", "Monsters/Dummy", 1, {0.9f, 0.45f});
        auto root = figure.root;
        root->AddComponent<GameTool::BasePooling>();
        engine::PathAgentDef def;
        def.canMove = false;
        def.maxSpeed = 5;
        // Well below rangeChaseAttack (2), so the strike is triggered before the agent counts as
        // arrived.
        def.endReachedDistance = 0.3f;
        def.repathDistance = 0.5f;
        def.repathInterval = 0.2f;
        auto agent = root->AddComponent<engine::PathAgent>();
        agent->Apply(def);
        auto dummy = root->AddComponent<DummyController>();
        dummy->pathAgent = agent;
        // Both masks are 0 by default, so a dummy built elsewhere must set them too. FigureMask is
        // already a mask, while ObstacleLayer is a layer number that has to become a bit.
        dummy->characterLayer = GameTool::LayerName::FigureMask;  // what the hunters search
        dummy->wallLayerMask = engine::LayerMask::Bit(GameTool::LayerName::ObstacleLayer);
        dummy->animationControl = figure.rig;
        dummy->audioControl = MonsterLook::Audio(*root);
        return root;
    });
}

}  // namespace Monsters
