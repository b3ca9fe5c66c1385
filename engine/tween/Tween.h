#pragma once
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

// A tween: a value that moves from its start to an end over a duration, once a frame in the
// frame's tween step. Made by Tween::To on any property or by the Tweens shortcuts, configured
// by chaining, and referred to weakly:
//
//   Tween t = Tween::To([&] { return volume; }, [&](float v) { volume = v; }, 0.f, 0.5f)
//                 .SetEase(Ease::Linear).SetIgnoreTimeScale().OnComplete([] { ... });
//   Tweens::DOScale(transform, 1.2f, 0.25f).SetLoops(2, LoopType::Yoyo);
//
// The start value is read when the tween starts (the first tween step after it is made, or
// after its delay). A tween made inside a tween callback starts on the next frame. Unless set,
// the ease is OutQuad, one loop, no delay, scaled time, auto-kill on.
class Tween : public TweenOptions<Tween> {
public:
    using TweenOptions<Tween>::TweenOptions;

    // A tween of any property through a getter and a setter. Give it a target with SetTarget
    // when the property belongs to an engine object, so the tween ends with the object.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // An angle in degrees: with RotateMode::Fast the tween turns the shorter way to `end`.
    static Tween ToAngle(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                         RotateMode mode = RotateMode::Fast);

    // Registers a tween made by an engine module (shapes of Tweens) and returns its handle.
    static Tween Launch(std::shared_ptr<TweenCore> core);
};

}  // namespace engine
