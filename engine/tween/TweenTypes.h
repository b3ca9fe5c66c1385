#pragma once
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

// Easing curves: Linear and the In/Out/InOut families. Out* starts fast and slows into the end,
// In* the reverse, InOut* does both. Back overshoots, Elastic springs, Bounce bounces at the end.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Custom,  // set through SetEase(EaseFunction) or SetEase(EaseCurve)
};

// A custom ease: maps the time fraction [0, 1] to the value fraction (0 -> 0 and 1 -> 1 expected).
using EaseFunction = std::function<float(float)>;

// How a tween with several loops plays each new loop.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // back and forth: odd loops play backwards
    Incremental,  // each loop continues from where the last ended, adding the change again
};

// Rotation tweens: Fast turns the shorter way to the end orientation (at most 180 degrees);
// FastBeyond360 runs the angle numerically from start to end, so 720 means two full turns.
enum class RotateMode { Fast, FastBeyond360 };

// Path tweens: straight segments, or a Catmull-Rom spline through every waypoint.
enum class PathType { Linear, CatmullRom };

template <>
struct EnumTable<Ease> {
    static constexpr std::pair<Ease, std::string_view> entries[] = {
        {Ease::Linear, "Linear"},
        {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
        {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
        {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
        {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
        {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
        {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
        {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
        {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
        {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
        {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
        {Ease::Custom, "Custom"},
    };
};

template <>
struct EnumTable<LoopType> {
    static constexpr std::pair<LoopType, std::string_view> entries[] = {
        {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}};
};

template <>
struct EnumTable<RotateMode> {
    static constexpr std::pair<RotateMode, std::string_view> entries[] = {
        {RotateMode::Fast, "Fast"}, {RotateMode::FastBeyond360, "FastBeyond360"}};
};

template <>
struct EnumTable<PathType> {
    static constexpr std::pair<PathType, std::string_view> entries[] = {
        {PathType::Linear, "Linear"}, {PathType::CatmullRom, "CatmullRom"}};
};

}  // namespace engine
