/*
 * Scrolls an offset from 0 to 1 over and over and moves the glow to the same fraction of the
 * line's length.
 */
#include "Modes/Tutorial/TutorialLineEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Modes {

void TutorialLineEffect::Start() {
    if (_renderer == nullptr) _renderer = GetGameObject()->GetComponent<engine::LineRenderer>();
    savedOffset = offset;
    startedAt_ = engine::Time::Now();
}

void TutorialLineEffect::Update() {
    double run = (engine::Time::Now() - startedAt_) * double(scrollSpeed);
    float x = float(run - std::floor(run));
    // A fraction just under 1 can round up to 1 as a float, so it wraps to 0.
    if (x < 0 || x >= 1) x = 0;
    offset = {x, savedOffset.y};
    if (glow != nullptr) glow->SetPosition(PointAt(x));
}

engine::Vector3 TutorialLineEffect::PointAt(float fraction) const {
    if (_renderer == nullptr || _renderer->PositionCount() == 0) return GetTransform()->Position();
    std::vector<engine::Vector3> points = _renderer->WorldPositions();
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).Magnitude();
    // On pieces of 3 and 4 units, a fraction of 0.5 wants 3.5: the first piece uses up 3, and the
    // point lies 0.5 into the second.
    float wanted = fraction * total;
    for (size_t i = 1; i < points.size(); ++i) {
        float piece = (points[i] - points[i - 1]).Magnitude();
        if (wanted <= piece && piece > 0) return points[i - 1] + (points[i] - points[i - 1]) * (wanted / piece);
        wanted -= piece;
    }
    return points.back();
}

}  // namespace Modes
