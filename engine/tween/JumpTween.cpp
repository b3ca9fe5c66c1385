/*
 * Moves a vector along a straight line and adds parabolic hops on y. CaptureShape must run before
 * Render, since it derives the change that Render scales by the fraction plus whole incremental
 * loops.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTween::JumpTween(Getter getter, Setter setter, Vector3 end, float power, int jumps, float seconds)
    : Vector3Tween(std::move(getter), std::move(setter), seconds), endSetting_(end), power_(power),
      jumps_(std::max(1, jumps)) {}

bool JumpTween::CaptureShape() {
    Vector3 end = relative ? Start() + endSetting_ : endSetting_;
    change_ = end - Start();
    SetSpeedDistance(change_.Magnitude());
    return true;
}

void JumpTween::Render(float fraction, int incrementalLoops, bool) {
    Vector3 value = Start() + change_ * (float(incrementalLoops) + fraction);
    float hops = std::clamp(fraction, 0.f, 1.f) * jumps_;
    float phase = hops - std::floor(hops);
    // The factor 4 makes the peak equal power_. With 2 jumps, fraction 0.25 gives phase 0.5 and
    // full height; fraction 0.5 gives phase 0, back on the line.
    value.y += power_ * 4 * phase * (1 - phase);
    Set(value);
}

}  // namespace engine
