/*
 * Advances one smoothed axis a step per call, treating non-finite input as 0 and negative time as
 * no time.
 */
#include "engine/input/InputAxis.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

void InputAxis::Update(float raw, float dt) {
    raw_ = std::isfinite(raw) ? Mathf::Clamp(raw, -1.f, 1.f) : 0.f;
    dt = std::isfinite(dt) ? std::max(0.f, dt) : 0.f;
    if (raw_ == 0) {
        value_ = Mathf::MoveTowards(value_, 0, gravity_ * dt);
        return;
    }
    bool reversing = value_ != 0 && (value_ > 0) != (raw_ > 0);
    // From -0.5 with raw 1 and dt 0.1, snapping gives 0, then 0.3 at the default sensitivity.
    if (snap_ && reversing) value_ = 0;
    value_ = Mathf::MoveTowards(value_, raw_, sensitivity_ * dt);
}

}  // namespace engine
