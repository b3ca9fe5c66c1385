#pragma once
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

// Easing curves: Linear and the In/Out/InOut families. Out* starts fast and slows into the end,
// In* the reverse, InOut* does both. Back overshoots, Elastic springs, Bounce bounces at the end.
// Custom is set through SetEase(EaseFunction) or SetEase(EaseCurve).
#define NC_EASE_LIST(X)                                                                       \
    X(Linear)                                                                                 \
    X(InSine) X(OutSine) X(InOutSine) X(InQuad) X(OutQuad) X(InOutQuad)                       \
    X(InCubic) X(OutCubic) X(InOutCubic) X(InQuart) X(OutQuart) X(InOutQuart)                 \
    X(InQuint) X(OutQuint) X(InOutQuint) X(InExpo) X(OutExpo) X(InOutExpo)                    \
    X(InCirc) X(OutCirc) X(InOutCirc) X(InBack) X(OutBack) X(InOutBack)                       \
    X(InElastic) X(OutElastic) X(InOutElastic) X(InBounce) X(OutBounce) X(InOutBounce)        \
    X(Custom)
NC_ENUM_CLASS(Ease, NC_EASE_LIST);

// A custom ease: maps the time fraction [0, 1] to the value fraction (0 -> 0 and 1 -> 1 expected).
using EaseFunction = std::function<float(float)>;

// How a tween with several loops plays each new loop.
// Restart: from the start value again. Yoyo: back and forth, odd loops play backwards.
// Incremental: each loop continues from where the last ended, adding the change again.
#define NC_LOOP_TYPE_LIST(X) X(Restart) X(Yoyo) X(Incremental)
NC_ENUM_CLASS(LoopType, NC_LOOP_TYPE_LIST);

// Rotation tweens: Fast turns the shorter way to the end orientation (at most 180 degrees);
// FastBeyond360 runs the angle numerically from start to end, so 720 means two full turns.
#define NC_ROTATE_MODE_LIST(X) X(Fast) X(FastBeyond360)
NC_ENUM_CLASS(RotateMode, NC_ROTATE_MODE_LIST);

// Path tweens: straight segments, or a Catmull-Rom spline through every waypoint.
#define NC_PATH_TYPE_LIST(X) X(Linear) X(CatmullRom)
NC_ENUM_CLASS(PathType, NC_PATH_TYPE_LIST);

}  // namespace engine

NC_ENUM_NAMES(engine::Ease, NC_EASE_LIST);
NC_ENUM_NAMES(engine::LoopType, NC_LOOP_TYPE_LIST);
NC_ENUM_NAMES(engine::RotateMode, NC_ROTATE_MODE_LIST);
NC_ENUM_NAMES(engine::PathType, NC_PATH_TYPE_LIST);
