#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/render/LineRenderer.h"

namespace Modes {

// Scrolls a guide line's pattern along the line: the offset's x runs through [0, 1) at
// scrollSpeed per second of game time, its y stays as saved. Our lines carry no texture, so the
// offset places a glow that travels the line from its first point to its last.
class TutorialLineEffect : public engine::Behaviour {
public:
    float scrollSpeed = 0.5f;
    engine::Vector2 savedOffset{};
    engine::Vector2 offset{};
    engine::Ref<engine::LineRenderer> _renderer;
    engine::Ref<engine::Transform> glow;  // moved along the line by the offset

    // The point at `fraction` of the line's length.
    engine::Vector3 PointAt(float fraction) const;

protected:
    void Start() override;
    void Update() override;

private:
    double startedAt_ = 0;
};

}  // namespace Modes
