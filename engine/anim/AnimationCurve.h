#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"

namespace engine {

// How a curve moves between two keys: straight, holding the earlier key, or eased in and out.
#define NC_CURVE_INTERPOLATION_LIST(X) X(Linear, "linear") X(Step, "step") X(Smooth, "smooth")
NC_ENUM_CLASS_NAMED(CurveInterpolation, NC_CURVE_INTERPOLATION_LIST);

// A float over time from keys in time order. Before the first key and after the last the
// curve holds the nearest key's value.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    AnimationCurve(std::vector<Key> keys, CurveInterpolation interpolation);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }
    CurveInterpolation Interpolation() const { return interpolation_; }

private:
    std::vector<Key> keys_;
    CurveInterpolation interpolation_ = CurveInterpolation::Linear;
};

}  // namespace engine

NC_ENUM_NAMED_NAMES(engine::CurveInterpolation, NC_CURVE_INTERPOLATION_LIST);
