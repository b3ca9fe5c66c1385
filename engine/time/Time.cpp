#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct TimeState {
    double now = 0, unscaledNow = 0, fixedTime = 0;
    float delta = 0, unscaledDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    float maxDelta = 1.f / 3.f;
    double fixedAccumulator = 0;
    long frame = 0;
    bool inFixed = false;
};
TimeState& S() {
    static TimeState s;
    return s;
}
}  // namespace

double Time::Now() { return S().now; }
double Time::UnscaledNow() { return S().unscaledNow; }
float Time::DeltaTime() { return S().inFixed ? S().fixedStep : S().delta; }
float Time::UnscaledDeltaTime() { return S().unscaledDelta; }
float Time::TimeScale() { return S().scale; }
void Time::SetTimeScale(float scale) { S().scale = std::max(0.f, scale); }
float Time::FixedDeltaTime() { return S().fixedStep; }
void Time::SetFixedDeltaTime(float step) {
    if (step > 0) S().fixedStep = step;
}
double Time::FixedTime() { return S().fixedTime; }
long Time::FrameCount() { return S().frame; }
float Time::MaximumDeltaTime() { return S().maxDelta; }
bool Time::InFixedTimeStep() { return S().inFixed; }

void Time::BeginFrame(float realDelta) {
    auto& s = S();
    float real = std::max(0.f, realDelta);
    s.frame += 1;
    s.unscaledDelta = real;
    s.unscaledNow += real;
    s.delta = std::min(real, s.maxDelta) * s.scale;
    s.now += s.delta;
    s.fixedAccumulator += s.delta;
}

bool Time::ConsumeFixedStep() {
    auto& s = S();
    // A small tolerance keeps 1/60 s frames from drifting against a 0.02 s step.
    if (s.fixedAccumulator + 1e-7 < s.fixedStep) return false;
    s.fixedAccumulator -= s.fixedStep;
    return true;
}

void Time::BeginFixedStep() {
    S().inFixed = true;
    S().fixedTime += S().fixedStep;
}
void Time::EndFixedStep() { S().inFixed = false; }

void Time::Reset() { S() = TimeState{}; }

}  // namespace engine
