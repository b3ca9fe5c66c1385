#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Modes {

// The finish gate: the runner passing it runs on to its victory and the gate's leaf drops
// behind it.
class RunModeWinCollider : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kClosedY = 6.88f;  // the leaf's local height once shut

    engine::Ref<engine::Transform> gateTrans;

    void CloseGate();
    void AudioClose();
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool passed_ = false;
};

}  // namespace Modes
