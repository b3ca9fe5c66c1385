/*
 * Builds tweens from a getter and a setter and registers them with the manager. The To overloads
 * fix the value type and go through Make, which wraps the functions in a ValueTween; ToAngle
 * builds its own so that it can set an end rule first. Both routes finish in Launch.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Mathf.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {
template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Tween::Launch(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}
}  // namespace

Tween Tween::Launch(std::shared_ptr<TweenCore> core) {
    // Taken before the move below, which leaves core empty.
    Tween handle(core);
    TweenManager::Get().Add(std::move(core));
    return handle;
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration);
}
Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration);
}
Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration);
}
Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::ToAngle(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                     RotateMode mode) {
    auto core = std::make_shared<ValueTween<float>>(std::move(getter), std::move(setter), end, duration);
    // The end is worked out from the start value: from 350 to 10 the shorter way is +20, so the
    // tween runs to 370. Other modes keep the end as given and would go down by 340.
    if (mode == RotateMode::Fast)
        core->SetEndRule([](float start, float target) { return start + Mathf::DeltaAngle(start, target); });
    return Launch(std::move(core));
}

}  // namespace engine
