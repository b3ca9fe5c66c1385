#pragma once
#include <vector>

#include "Monsters/Base/BossManager.h"
#include "engine/nav/PathAgent.h"

namespace Monsters {

// The hunting cycle of the path-following monsters: roam between random free cells of the level
// (on the race night, between points of one room), chase the nearest crew figure or straw doll in
// the detect box, strike at the nearest one in the attack box with no wall between, and pick a
// new roaming point on bumping into a closed door or a cabinet. The kinds differ only in the
// strike and what follows it.
class BossHunter : public BossManager {
public:
    static constexpr float kArrivalDistance = 1.2f;

    std::vector<engine::Ref<engine::Collider2D>> targetRun;  // hits of the last detect query
    std::vector<engine::Ref<engine::Transform>> lstTargetPursue;
    float minTargetAttack = 0;
    float minTargetPursue = 0;
    engine::Vector2 targetMiss;   // aim point of a missed grab (the arm-reaching kinds)
    int currentRoomTarget = 1;    // race night: index into the level's room list
    engine::Ref<engine::Collider2D> boxCollision;  // body collider, enabled only on the race night
    engine::Ref<engine::PathAgent> pathAgent;
    engine::Ref<engine::Transform> ik_Attack;  // the arm's aim point (the arm-reaching kinds)

    virtual void Init();
    // The next roaming point.
    virtual engine::Vector3 GetPosMove();
    void CheckDirFace();
    void MoveAI();
    void CheckTargetAttack();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void ScanState() override;
    void EndScanEvent() override;
    void WinState() override;
    void LoseState() override;
    void MoreTime() override;

    bool CanMove() const override { return pathAgent != nullptr && pathAgent->CanMove(); }
    engine::Ref<engine::Transform> Marker() const { return pathAgent != nullptr ? pathAgent->target : engine::Ref<engine::Transform>(); }

protected:
    void Start() override;
    void Update() override;

    void SetCanMove(bool canMove);
    void MoveMarker(engine::Vector3 position);
    float DistanceTo(const engine::Ref<engine::Transform>& t) const;
    // The nearest listed transform by 2D distance; of equals the earlier listed wins.
    engine::Ref<engine::Transform> Nearest(const std::vector<engine::Ref<engine::Transform>>& list, float& distance) const;
    // A strike that ends early, or ends at all for the kill-in-place kinds: walk on with the
    // agent free, unless the night is over.
    void WalkOn();

private:
    // A hit that is a live crew figure or a standing straw doll.
    static bool IsPrey(const engine::Collider2D& hit);
    void Query(engine::Vector2 size, std::vector<engine::Ref<engine::Collider2D>>& into);
    bool warnedRoom_ = false;
};

}  // namespace Monsters
