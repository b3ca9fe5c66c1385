/*
 * Advances the single clock state that all callers share. BeginFrame adds scaled time to an
 * accumulator, ConsumeFixedStep takes one step from it per call until it returns false, and
 * BeginFixedStep and EndFixedStep bracket a step so that DeltaTime reports the step size
 * meanwhile.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
void Time::SetTimeScale(float scale) {
    s_.scale = std::max(0.f, scale);
    s_.scaleWrites += 1;
}
void Time::SetFixedDeltaTime(float step) {
    if (step > 0) s_.fixedStep = step;
}

void Time::BeginFrame(float realDelta) {
    auto& s = s_;
    float real = std::max(0.f, realDelta);
    s.frame += 1;
    s.unscaledDelta = real;
    s.unscaledNow += real;
    // The cap applies before the scale: with the default cap, a 1 s frame at scale 2 adds 2/3 s of
    // game time, but a full second of unscaled time.
    s.delta = std::min(real, s.maxDelta) * s.scale;
    s.now += s.delta;
    s.fixedAccumulator += s.delta;
}

bool Time::ConsumeFixedStep() {
    auto& s = s_;
    // A small tolerance keeps 1/60 s frames from drifting against a 0.02 s step.
    if (s.fixedAccumulator + 1e-7 < s.fixedStep) return false;
    s.fixedAccumulator -= s.fixedStep;
    return true;
}

void Time::BeginFixedStep() {
    s_.inFixed = true;
    s_.fixedTime += s_.fixedStep;
}
void Time::EndFixedStep() { s_.inFixed = false; }

void Time::Reset() { s_ = detail::TimeState{}; }

}  // namespace engine
