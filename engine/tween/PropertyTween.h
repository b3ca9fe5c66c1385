#pragma once
#include <type_traits>

#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValues.h"

namespace engine {

// A tween of one property of an engine object, read and written straight through `Access`
// (engine-internal; made by the Tweens shortcuts) instead of a getter and a setter object:
//
//   struct Access { static T Read(const Target&); static void Write(Target&, T); };
//
// The object is also the tween's target: once it is destroyed the tween ends silently. With
// `shortestTurn` the value is an angle in degrees and an absolute end is reached the shorter way.
template <class Target, class T, class Access>
class PropertyTween final : public TweenCore {
public:
    PropertyTween(const Ref<Target>& target, T end, float seconds, bool shortestTurn = false)
        : target_(target), shortestTurn_(shortestTurn) {
        values_.endSetting = end;
        duration = seconds;
    }

protected:
    bool CaptureValues() override {
        Target* t = target_.Get();
        if (!t) return false;
        if constexpr (std::is_same_v<T, float>) {
            static const typename TweenValues<T>::EndRule shortest = [](float start, float end) {
                return start + Mathf::DeltaAngle(start, end);
            };
            values_.Capture(Access::Read(*t), from, relative, shortestTurn_ ? shortest : NoRule());
        } else {
            values_.Capture(Access::Read(*t), from, relative, NoRule());
        }
        SetSpeedDistance(values_.Distance());
        return true;
    }

    void Render(float fraction, int incrementalLoops, bool) override {
        if (Target* t = target_.Get()) Access::Write(*t, values_.At(fraction, incrementalLoops, snapping));
    }

private:
    static const typename TweenValues<T>::EndRule& NoRule() {
        static const typename TweenValues<T>::EndRule none;
        return none;
    }

    TweenValues<T> values_;
    Ref<Target> target_;
    bool shortestTurn_;
};

}  // namespace engine
