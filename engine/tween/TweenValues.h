#pragma once
#include <functional>

#include "engine/tween/TweenMath.h"

namespace engine {

// The start, end and change of a value tween, and the value at a point of it: shared by the
// tweens through a getter and a setter and by the typed transform tweens.
template <class T>
struct TweenValues {
    // Adjusts an absolute end value once the start is known (shortest-way rotation).
    using EndRule = std::function<T(T start, T end)>;

    T endSetting{};
    T start{};
    T end{};
    T change{};

    // From the current value: relative ends add to it, From() swaps start and end.
    void Capture(T current, bool from, bool relative, const EndRule& endRule) {
        if (from) {
            start = relative ? TweenMath::Add(current, endSetting) : endSetting;
            end = current;
        } else {
            start = current;
            end = relative ? TweenMath::Add(current, endSetting) : endSetting;
            if (endRule && !relative) end = endRule(start, end);
        }
        change = TweenMath::Subtract(end, start);
    }
    float Distance() const { return TweenMath::Distance(change); }
    T At(float fraction, int incrementalLoops, bool snapping) const {
        T value = TweenMath::Add(start, TweenMath::Scale(change, float(incrementalLoops) + fraction));
        return snapping ? TweenMath::Round(value) : value;
    }
};

}  // namespace engine
