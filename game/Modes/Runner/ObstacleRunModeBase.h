#pragma once
#include <vector>

#include "GameTool/Audio/AudioObjectController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Modes {

// An obstacle the runner's map carries: it remembers itself as the last one the runner touched
// (a revive takes that one out of the way) and a chaser running into it smashes it. What hurts
// the runner is a damage zone beside it, never the obstacle itself.
class ObstacleRunModeBase : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::Collider2D> myCollider;
    bool canDestroyByEnemy = true;
    std::vector<engine::Ref<engine::GameObject>> listObjectDestroy;
    engine::Ref<GameTool::AudioObjectController> audioControl;

    virtual void SetupStart() {}
    virtual void ActiveObstacle() {}
    // Its collider off and its listed parts hidden; final.
    virtual void DestroyObject();
    // The explosion where it stood, for 3 s.
    virtual void EffectDestroy();
    void SetActiveCollider(bool active);
    bool IsDestroyed() const { return destroyed_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Start() override { SetupStart(); }
    // Records this obstacle as the one the runner touched last.
    void TouchedByRunner();
    // For a subclass that replaces DestroyObject without calling it.
    void MarkDestroyed() { destroyed_ = true; }

private:
    bool destroyed_ = false;
};

}  // namespace Modes
