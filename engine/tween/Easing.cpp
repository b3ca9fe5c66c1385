/*
 * Maps a time fraction to a value fraction for each ease. The short Evaluate picks standard
 * parameters and passes them to the full one, which settles the ends and then computes simple
 * eases in place or hands over to Back, Elastic or OutBounce. The functions keep no state, so the
 * result depends on the arguments alone.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {
constexpr float kPi = Mathf::PI;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPow(float t, int n) {
    return t < 0.5f ? Power(2.f, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    float period = (ease == Ease::InOutElastic) ? kElasticInOutPeriod : kElasticPeriod;
    // Overshoot and amplitude share one argument, so the ease decides which default goes in.
    float param = (ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack) ? kBackOvershoot
                                                                                             : kElasticAmplitude;
    return Evaluate(ease, t, param, period);
}

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // The ends are returned exactly because some formulas miss them: InExpo at 0 would give 2^-10,
    // about 0.001. The Circ square roots also need t within this range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: return Back(ease, t, overshootOrAmplitude);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return Elastic(ease, t, overshootOrAmplitude, period);
        // InBounce is OutBounce reversed in both time and value; InOutBounce plays that reversed
        // form in its first half and the plain one in its second, each at half height.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

// The cubic's negative term causes the pull-back: InBack at t = 0.5 with s = 1.70158 gives 0.338 -
// 0.425, about -0.088.
float Easing::Back(Ease ease, float t, float s) {
    if (ease == Ease::InBack) return (s + 1) * t * t * t - s * t * t;
    if (ease == Ease::OutBack) {
        float u = t - 1;
        return 1 + (s + 1) * u * u * u + s * u * u;
    }
    // Each half spans only half the value range, so a larger s offsets the halved overshoot. Both
    // halves give 0.5 at t = 0.5 whatever s is.
    float s2 = s * 1.525f;
    if (t < 0.5f) return (4 * t * t * ((s2 + 1) * 2 * t - s2)) / 2;
    float u = 2 * t - 2;
    return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
}

float Easing::Elastic(Ease ease, float t, float amplitude, float period) {
    float p = period > 0 ? period : (ease == Ease::InOutElastic ? kElasticInOutPeriod : kElasticPeriod);
    float a = amplitude;
    float s;
    // asin(1 / a) needs a >= 1, so smaller amplitudes are raised to 1, where the shift is a
    // quarter period.
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        s = p / (2 * kPi) * std::asin(1 / a);
    }
    // The shift s makes a * sin(s * w) equal 1, which lets the curve start at 0. For a = 2, s * w
    // is 30 degrees and OutElastic at t = 0 gives 2 * -0.5 + 1 = 0.
    float w = 2 * kPi / p;
    if (ease == Ease::InElastic) return -(a * std::pow(2.f, 10 * (t - 1)) * std::sin((t - 1 - s) * w));
    if (ease == Ease::OutElastic) return a * std::pow(2.f, -10 * t) * std::sin((t - s) * w) + 1;
    // Rescales time to -1..1, growing the swing up to u = 0 and damping it after; both branches
    // give 0.5 there.
    float u = 2 * t - 1;
    if (u < 0) return -0.5f * a * std::pow(2.f, 10 * u) * std::sin((u - s) * w);
    return 0.5f * a * std::pow(2.f, -10 * u) * std::sin((u - s) * w) + 1;
}

// Four parabolas that meet at 1. Each shift centres an arc and each constant is its lowest value:
// the second arc spans 1 / d to 2 / d and dips to 0.75 at 1.5 / d.
float Easing::OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace engine
