#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine {

// A tween of one value read through a getter and written through a setter (engine-internal;
// made by Tween::To and the Tweens shortcuts).
template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts an absolute end value once the start is known (shortest-way rotation).
    using EndRule = std::function<T(T start, T end)>;

    ValueTween(Getter getter, Setter setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end) {
        duration = seconds;
    }
    void SetEndRule(EndRule rule) { endRule_ = std::move(rule); }

protected:
    bool CaptureValues() override {
        if (!getter_ || !setter_) return false;
        T current = getter_();
        if (from) {
            start_ = relative ? TweenMath::Add(current, endSetting_) : endSetting_;
            end_ = current;
        } else {
            start_ = current;
            end_ = relative ? TweenMath::Add(current, endSetting_) : endSetting_;
            if (endRule_ && !relative) end_ = endRule_(start_, end_);
        }
        change_ = TweenMath::Subtract(end_, start_);
        SetSpeedDistance(TweenMath::Distance(change_));
        return true;
    }

    void Render(float fraction, int incrementalLoops, bool) override {
        T value = TweenMath::Add(start_, TweenMath::Scale(change_, float(incrementalLoops) + fraction));
        setter_(snapping ? TweenMath::Round(value) : value);
    }

private:
    Getter getter_;
    Setter setter_;
    EndRule endRule_;
    T endSetting_;
    T start_{};
    T end_{};
    T change_{};
};

}  // namespace engine
