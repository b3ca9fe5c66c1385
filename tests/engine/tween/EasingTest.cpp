#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/EaseCurve.h"
#include "engine/tween/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {
const double kPi = 3.14159265358979323846;
const double kS = 1.70158;  // Back overshoot

struct EaseCase {
    Ease ease;
    double atHalf;  // the formula at t = 0.5
};

// Each value is the ease's formula written out at t = 0.5 (Penner's equations).
const EaseCase kCases[] = {
    {Ease::Linear, 0.5},
    {Ease::InSine, 1 - std::cos(0.5 * kPi / 2)},
    {Ease::OutSine, std::sin(0.5 * kPi / 2)},
    {Ease::InOutSine, -(std::cos(kPi * 0.5) - 1) / 2},
    {Ease::InQuad, 0.25},
    {Ease::OutQuad, 0.75},
    {Ease::InOutQuad, 0.5},
    {Ease::InCubic, 0.125},
    {Ease::OutCubic, 0.875},
    {Ease::InOutCubic, 0.5},
    {Ease::InQuart, 0.0625},
    {Ease::OutQuart, 0.9375},
    {Ease::InOutQuart, 0.5},
    {Ease::InQuint, 0.03125},
    {Ease::OutQuint, 0.96875},
    {Ease::InOutQuint, 0.5},
    {Ease::InExpo, std::pow(2.0, 10 * 0.5 - 10)},
    {Ease::OutExpo, 1 - std::pow(2.0, -10 * 0.5)},
    {Ease::InOutExpo, 0.5},
    {Ease::InCirc, 1 - std::sqrt(1 - 0.25)},
    {Ease::OutCirc, std::sqrt(1 - 0.25)},
    {Ease::InOutCirc, 0.5},
    {Ease::InBack, (kS + 1) * 0.125 - kS * 0.25},
    {Ease::OutBack, 1 + (kS + 1) * -0.125 + kS * 0.25},
    {Ease::InOutBack, 0.5},
    // In: -2^(10(t-1)) sin((t - 1 - p/4) 2pi/p) with p = 0.3; Out mirrors it; InOut meets at 0.5.
    {Ease::InElastic, -std::pow(2.0, -5) * std::sin((-0.5 - 0.075) * 2 * kPi / 0.3)},
    {Ease::OutElastic, std::pow(2.0, -5) * std::sin((0.5 - 0.075) * 2 * kPi / 0.3) + 1},
    {Ease::InOutElastic, 0.5},
    {Ease::InBounce, 1 - (7.5625 * (0.5 - 1.5 / 2.75) * (0.5 - 1.5 / 2.75) + 0.75)},
    {Ease::OutBounce, 7.5625 * (0.5 - 1.5 / 2.75) * (0.5 - 1.5 / 2.75) + 0.75},
    {Ease::InOutBounce, 0.5},
};
}  // namespace

TEST(Easing, EveryEaseMatchesItsFormulaAtStartMiddleAndEnd) {
    ASSERT_EQ(std::size(kCases), engine::EnumCount<Ease>() - 1);  // all but Custom
    for (const auto& c : kCases) {
        SCOPED_TRACE(engine::EnumName(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.f), 0.0, 1e-6);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.f), 1.0, 1e-6);
    }
}

TEST(Easing, ParametersShapeBackAndElastic) {
    // A larger overshoot dips further below 0 early on; an overshoot of 0 is a plain cubic.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f, 3.f, 0), Easing::Evaluate(Ease::InBack, 0.3f));
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.f, 0), 0.125, 1e-6);
    // Amplitude 2 with the standard period: s = p / (2 pi) * asin(1 / 2).
    double s = 0.3 / (2 * kPi) * std::asin(0.5);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 2.f, 0.3f),
                2 * std::pow(2.0, -2.5) * std::sin((0.25 - s) * 2 * kPi / 0.3) + 1, 1e-5);
}

TEST(EaseCurve, HermiteKeysAndEmptyCurve) {
    EXPECT_NEAR(engine::EaseCurve::Linear().Evaluate(0.3f), 0.3f, 1e-6);
    EXPECT_NEAR(engine::EaseCurve::EaseInOut().Evaluate(0.25f), 3 * 0.0625 - 2 * 0.015625, 1e-6);  // smoothstep
    EXPECT_FLOAT_EQ(engine::EaseCurve().Evaluate(0.7f), 0.7f);
    engine::EaseCurve hump({{0, 0, 0, 0}, {1, 0, 0, 0}});
    hump.AddKey({0.5f, 1, 0, 0});
    EXPECT_FLOAT_EQ(hump.Evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(hump.Evaluate(2.f), 0.f);  // holds the last key
}
