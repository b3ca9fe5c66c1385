/*
 * Steers a path-following monster by moving one marker that its path agent heads for. Each Update
 * turns the monster along its motion, lets the current state move the marker, then queries the
 * detect and attack boxes to choose the next state, which MoveAI acts on a frame later. isAttack
 * halts that loop from the start of a strike until the strike's end clears it, as WalkOn does.
 * state_machine, isWalk and isRun have to change together, since MoveAI reads the first and
 * CheckTargetAttack the other two.
 */
#include "Monsters/Hunters/BossHunter.h"

#include <cmath>

#include "Monsters/Base/MonsterNight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"

namespace Monsters {

namespace {
constexpr int kQueryCap = 32;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void BossHunter::Start() {
    BossManager::Start();
    Init();
    if (boxCollision != nullptr) boxCollision->SetEnabled(nightKind == GameTool::NightKind::Race);
}

void BossHunter::Init() {
    engine::Ref<engine::Transform> marker;
    if (MonsterNight::Level().Exists()) {
        marker = MonsterNight::Level().NewPathMarker();
    } else {
        // No level (the tutorial scene): a marker of its own.
        marker = engine::Ref<engine::Transform>(engine::GameObject::Create(Name() + "_Target")->GetTransform());
    }
    // The marker has to be on the agent before the first MoveMarker, because Marker() reads it
    // back from pathAgent->target. Without an agent there is no marker and MoveMarker does
    // nothing.
    if (pathAgent != nullptr) pathAgent->target = marker;
    isWalk = true;
    state_machine = STATEBOSS_MACHINE::WALK;
    MoveMarker(GetPosMove());
    SetCanMove(true);
}

// Without a level it returns the monster's own position, so the marker lands where it stands and
// it stays there. A race room that can't be found falls back to a roaming cell.
engine::Vector3 BossHunter::GetPosMove() {
    const MonsterNight::LevelView& level = MonsterNight::Level();
    if (!level.Exists()) return GetTransform()->Position();
    if (nightKind == GameTool::NightKind::Race) {
        if (auto cell = level.RoomCell(currentRoomTarget)) return *cell;
        if (!warnedRoom_)
            engine::Log::Error(Name() + ": the race level has no room " + std::to_string(currentRoomTarget) +
                               "; roaming the whole level");
        // Set at the first failure, so the error is logged once and not at each new roaming point.
        warnedRoom_ = true;
    }
    engine::Vector2 cell = level.RoamingCell();
    return {cell.x, cell.y, 0};
}

void BossHunter::Update() {
    if (isStopMove || isWin || isLose || isAttack) return;
    CheckDirFace();
    MoveAI();
    CheckTargetAttack();
}

void BossHunter::CheckDirFace() {
    if (pathAgent == nullptr) return;
    bool running = state_machine == STATEBOSS_MACHINE::RUN || state_machine == STATEBOSS_MACHINE::RUNCARRY;
    // Any state but the two running ones moves at currentSpeed / 2.5: a speed of 5 roams at 2.
    pathAgent->SetMaxSpeed(running ? currentSpeed : currentSpeed / 2.5f);
    if (!pathAgent->CanMove()) return;
    float vx = pathAgent->DesiredVelocity().x;
    // A horizontal velocity of exactly 0 matches neither branch, so the last facing is kept on a
    // straight climb or descent.
    if (vx > 0) dir_face.x = 0.5f;
    else if (vx < 0) dir_face.x = -0.5f;
    ApplyFacing();
}

void BossHunter::MoveAI() {
    engine::Ref<engine::Transform> marker = Marker();
    float toMarker = DistanceTo(marker);
    switch (state_machine) {
        case STATEBOSS_MACHINE::WALK:
            if (stateAnim != STATE_ANIM_BOSS::WALK) SetAnimation();
            if (toMarker <= kArrivalDistance) MoveMarker(GetPosMove());
            break;
        case STATEBOSS_MACHINE::RUN:
            if (stateAnim != STATE_ANIM_BOSS::RUN) SetAnimation();
            if (targetPursue == nullptr) return;
            // Reaching the prey sends the marker to a roaming point, but CheckTargetAttack, later
            // in the same frame, puts it back if prey is still detected and no strike has begun.
            if (DistanceTo(targetPursue) <= kArrivalDistance) MoveMarker(GetPosMove());
            break;
        case STATEBOSS_MACHINE::RUNCARRY: {
            if (stateAnim != STATE_ANIM_BOSS::RUNCARRY) SetAnimation();
            // startPosMove is the goal of the carry. Putting the marker back here undoes a move
            // made elsewhere, such as the one OnCollisionEnter2D makes at a closed door.
            if (marker != nullptr && marker->Position() != startPosMove) MoveMarker(startPosMove);
            engine::Vector3 d = GetTransform()->Position() - startPosMove;
            if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= kArrivalDistance) MoveMarker(GetPosMove());
            break;
        }
        default:
            if (toMarker <= kArrivalDistance) {
                MoveMarker(GetPosMove());
                SetAnimation();
            }
            break;
    }
}

bool BossHunter::IsPrey(const engine::Collider2D& hit) {
    const engine::GameObject& go = *hit.GetGameObject();
    const MonsterNight::PreyView& prey = MonsterNight::Prey();
    return prey.KindOf(go) != MonsterNight::PreyKind::None && !prey.IsDown(go);
}

void BossHunter::Query(engine::Vector2 size, std::vector<engine::Ref<engine::Collider2D>>& into) {
    engine::Transform* origin = posOriginRaycast != nullptr ? posOriginRaycast.Get() : GetTransform();
    int n = engine::Physics2D::OverlapBoxNonAlloc(Flat(origin->Position()), size, 0, into, kQueryCap, targetLayer);
    // Trims the list to the reported hits, so the loops over it see no leftovers: a count of 3
    // keeps 3 entries, a negative one keeps none.
    into.resize(size_t(std::max(0, std::min(n, int(into.size())))));
}

// Both target lists are rebuilt on each call and stay empty while isCarry is set, so a monster
// with a victim picks no new one.
void BossHunter::CheckTargetAttack() {
    Query(radiusDetect, targetRun);
    Query(radiusAttack, targetInViewRadius);
    lstTargetPursue.clear();
    lstTargetAttack.clear();
    for (auto& hit : targetRun)
        if (hit != nullptr && !isCarry && IsPrey(*hit)) lstTargetPursue.emplace_back(hit->GetTransform());
    engine::Vector2 self = Flat(GetTransform()->Position());
    for (auto& hit : targetInViewRadius) {
        if (hit == nullptr || isCarry || !IsPrey(*hit)) continue;
        // A wall in between rules out a strike but not a chase: the same figure can still be in
        // lstTargetPursue.
        if (engine::Physics2D::Linecast(self, Flat(hit->GetTransform()->Position()), layerWall)) continue;
        lstTargetAttack.emplace_back(hit->GetTransform());
    }
    if (!lstTargetAttack.empty() && !isAttack) {
        targetAction = Nearest(lstTargetAttack, minTargetAttack);
        SetAttack();
    }
    if (!lstTargetPursue.empty()) {
        // SetAttack may just have set isAttack; the marker and the state are then left to the
        // strike.
        if (isAttack) return;
        targetPursue = Nearest(lstTargetPursue, minTargetPursue);
        MoveMarker(targetPursue->Position());
        if (!lstTargetAttack.empty() || isRun) return;
        isWalk = false;
        isRun = true;
        state_machine = isCarry ? STATEBOSS_MACHINE::RUNCARRY : STATEBOSS_MACHINE::RUN;
        SetAnimation();
        return;
    }
    if (isAttack) return;
    if (isCarry) {
        if (isRun) return;
        state_machine = STATEBOSS_MACHINE::RUNCARRY;
        isWalk = false;
        isRun = true;
        SetAnimation();
        return;
    }
    if (isWalk) return;
    state_machine = STATEBOSS_MACHINE::WALK;
    isWalk = true;
    isRun = false;
    // The marker still lies where the prey was last seen, so the monster walks there first and
    // gets a new roaming point here only if it is already within kArrivalDistance.
    if (DistanceTo(Marker()) <= kArrivalDistance) MoveMarker(GetPosMove());
    SetAnimation();
}

engine::Ref<engine::Transform> BossHunter::Nearest(const std::vector<engine::Ref<engine::Transform>>& list,
                                                    float& distance) const {
    engine::Ref<engine::Transform> best;
    engine::Vector2 self = Flat(GetTransform()->Position());
    for (auto& t : list) {
        if (t == nullptr) continue;
        float d = (Flat(t->Position()) - self).Magnitude();
        // The first entry is taken whatever distance held before, so a value left from an earlier
        // call does no harm. Distances 4, 2, 2 pick the second entry. An empty list returns null
        // and leaves distance unchanged.
        if (best == nullptr || d < distance) {
            best = t;
            distance = d;
        }
    }
    return best;
}

void BossHunter::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider == nullptr) return;
    engine::GameObject* other = collision.collider->GetGameObject();
    if (other->CompareTag("Door")) {
        // The level knows the door by the collider's parent, so a door collider without a parent
        // is ignored.
        engine::Transform* parent = collision.collider->GetTransform()->Parent();
        const MonsterNight::LevelView& level = MonsterNight::Level();
        if (parent != nullptr && level.IsDoor(*parent->GetGameObject()) && level.DoorClosed(*parent->GetGameObject()))
            MoveMarker(GetPosMove());
    } else if (other->CompareTag("Cabinet")) {
        MoveMarker(GetPosMove());
    }
}

void BossHunter::ScanState() {
    BossManager::ScanState();
    SetCanMove(!isStopMove);
}

void BossHunter::EndScanEvent() {
    BossManager::EndScanEvent();
    SetCanMove(!isStopMove && !NightOver());
}

void BossHunter::WinState() {
    BossManager::WinState();
    SetCanMove(false);
}

void BossHunter::LoseState() {
    BossManager::LoseState();
    SetCanMove(false);
}

void BossHunter::MoreTime() {
    BossManager::MoreTime();
    ResetAnimator();
    // Update returns early while isWin is set, so the hunt could not go on without this.
    isWin = false;
    SetCanMove(true);
    SetAnimation();
}

// isAttack is cleared even when the night is over; the rest of the restart is then skipped and the
// agent stays stopped. SetAnimation comes last because overrides choose the clip from the flags
// set above it.
void BossHunter::WalkOn() {
    isAttack = false;
    if (NightOver()) {
        HoldResultState();
        SetCanMove(false);
        return;
    }
    isStopMove = false;
    state_machine = STATEBOSS_MACHINE::WALK;
    isWalk = true;
    isRun = false;
    SetCanMove(true);
    SetAnimation();
}

void BossHunter::SetCanMove(bool canMove) {
    if (pathAgent != nullptr) pathAgent->SetCanMove(canMove);
}

void BossHunter::MoveMarker(engine::Vector3 position) {
    if (auto marker = Marker()) marker->SetPosition(position);
}

float BossHunter::DistanceTo(const engine::Ref<engine::Transform>& t) const {
    // A missing transform counts as very far away, so no arrival test passes for it.
    if (t == nullptr) return 1e9f;
    engine::Vector3 d = GetTransform()->Position() - t->Position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace Monsters
