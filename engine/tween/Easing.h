#pragma once
#include "engine/tween/TweenTypes.h"

namespace engine {

// The easing formulas. t is the time fraction in [0, 1]; the result is the value fraction
// (0 at t = 0 and 1 at t = 1; Back and Elastic leave [0, 1] on the way).
class Easing {
public:
    static constexpr float kBackOvershoot = 1.70158f;  // about 10% overshoot
    static constexpr float kElasticAmplitude = 1.f;
    static constexpr float kElasticPeriod = 0.3f;       // In and Out
    static constexpr float kElasticInOutPeriod = 0.45f;

    // With the standard parameters.
    static float Evaluate(Ease ease, float t);
    // `overshootOrAmplitude` is Back's overshoot or Elastic's amplitude; `period` is Elastic's
    // period (<= 0: the standard one). Other eases ignore both. Custom evaluates as Linear.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

private:
    static float Back(Ease ease, float t, float s);
    static float Elastic(Ease ease, float t, float amplitude, float period);
    static float OutBounce(float t);
};

}  // namespace engine
