#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValues.h"

namespace engine {

// A tween of one value read through a getter and written through a setter (engine-internal;
// made by Tween::To and the Tweens shortcuts).
template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using EndRule = typename TweenValues<T>::EndRule;

    ValueTween(Getter getter, Setter setter, T end, float seconds)
        : setter_(std::move(setter)), getter_(std::move(getter)) {
        values_.endSetting = end;
        duration = seconds;
    }
    void SetEndRule(EndRule rule) { endRule_ = std::move(rule); }

protected:
    bool CaptureValues() override {
        if (!getter_ || !setter_) return false;
        values_.Capture(getter_(), from, relative, endRule_);
        SetSpeedDistance(values_.Distance());
        return true;
    }

    void Render(float fraction, int incrementalLoops, bool) override {
        setter_(values_.At(fraction, incrementalLoops, snapping));
    }

private:
    // What each step reads first, next to the core's hot fields; the start-time ones after.
    TweenValues<T> values_;
    Setter setter_;
    Getter getter_;
    EndRule endRule_;
};

}  // namespace engine
