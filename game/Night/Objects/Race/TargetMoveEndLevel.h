#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace Night {

// The race's finish: its off-screen arrow shows while the race runs.
class TargetMoveEndLevel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> wayarrow;

    void CheckWaypoint();

    static engine::Ref<TargetMoveEndLevel> Create(engine::Transform* parent, engine::Vector2 at, float width);

    void OnBecameInvisible() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace Night
