#pragma once
#include <concepts>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// Anything with a colour: `Color GetColor() const` and `void SetColor(Color)` (sprites, images, texts).
template <class T>
concept Colored = requires(T& t, const T& ct, Color c) {
    { ct.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
// Anything with a fill amount: `float GetFillAmount() const` and `void SetFillAmount(float)`.
template <class T>
concept Fillable = requires(T& t, const T& ct, float v) {
    { ct.GetFillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(v);
};

// Shortcut tweens for engine objects and the global tween controls.
//
// Every shortcut targets the object it animates (the transform, the rect transform or the
// coloured component): when that object is destroyed the tween ends silently, and the
// ...ByTarget functions find it. A null or destroyed object gives an inactive handle.
// Durations are seconds (speeds with SetSpeedBased). Rotations are degrees about z.
class Tweens {
public:
    // World position, local position, and single axes of them.
    static Tween DOMove(const Ref<Transform>& t, Vector3 end, float duration, bool snapping = false);
    static Tween DOMoveX(const Ref<Transform>& t, float end, float duration, bool snapping = false);
    static Tween DOMoveY(const Ref<Transform>& t, float end, float duration, bool snapping = false);
    static Tween DOLocalMove(const Ref<Transform>& t, Vector3 end, float duration, bool snapping = false);
    static Tween DOLocalMoveX(const Ref<Transform>& t, float end, float duration, bool snapping = false);
    static Tween DOLocalMoveY(const Ref<Transform>& t, float end, float duration, bool snapping = false);

    // Local scale; the float form scales all three axes alike.
    static Tween DOScale(const Ref<Transform>& t, Vector3 end, float duration);
    static Tween DOScale(const Ref<Transform>& t, float end, float duration);
    static Tween DOScaleX(const Ref<Transform>& t, float end, float duration);
    static Tween DOScaleY(const Ref<Transform>& t, float end, float duration);

    // World or local rotation about z. Fast turns the shorter way; FastBeyond360 counts every degree.
    static Tween DORotate(const Ref<Transform>& t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween DOLocalRotate(const Ref<Transform>& t, float endDegrees, float duration,
                               RotateMode mode = RotateMode::Fast);

    // Moves to `end` in `jumps` hops of height `power` (world units, along +y).
    static Tween DOJump(const Ref<Transform>& t, Vector3 end, float power, int jumps, float duration,
                        bool snapping = false);
    static Tween DOLocalJump(const Ref<Transform>& t, Vector3 end, float power, int jumps, float duration,
                             bool snapping = false);

    // Shakes around the start value and ends exactly on it. strength: the largest offset per axis
    // (the float forms shake x and y, or z for rotation); vibrato: shakes per second; randomness:
    // 0..180 degrees of spread in direction; fadeOut: the shake dies down toward the end.
    // Position shakes move the local position. Default ease: Linear.
    static Tween DOShakePosition(const Ref<Transform>& t, float duration, Vector3 strength, int vibrato = 10,
                                 float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween DOShakePosition(const Ref<Transform>& t, float duration, float strength = 1, int vibrato = 10,
                                 float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween DOShakeRotation(const Ref<Transform>& t, float duration, float strength = 90, int vibrato = 10,
                                 float randomness = 90, bool fadeOut = true);
    static Tween DOShakeScale(const Ref<Transform>& t, float duration, Vector3 strength, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true);
    static Tween DOShakeScale(const Ref<Transform>& t, float duration, float strength = 1, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true);

    // A kick by `punch` that springs back to the start; elasticity 0..1 sets how far it swings past.
    static Tween DOPunchPosition(const Ref<Transform>& t, Vector3 punch, float duration, int vibrato = 10,
                                 float elasticity = 1, bool snapping = false);
    static Tween DOPunchScale(const Ref<Transform>& t, Vector3 punch, float duration, int vibrato = 10,
                              float elasticity = 1);
    static Tween DOPunchRotation(const Ref<Transform>& t, float punchDegrees, float duration, int vibrato = 10,
                                 float elasticity = 1);

    // Follows the waypoints from the current position at an even speed (Catmull-Rom measured with
    // `resolution` samples per segment). OnWaypointChange reports each point reached.
    static Tween DOPath(const Ref<Transform>& t, std::vector<Vector3> waypoints, float duration,
                        PathType type = PathType::Linear, int resolution = 10);
    static Tween DOLocalPath(const Ref<Transform>& t, std::vector<Vector3> waypoints, float duration,
                             PathType type = PathType::Linear, int resolution = 10);

    // UI rectangles: anchored position (and its axes), size delta, shake, jump and punch.
    static Tween DOAnchorPos(const Ref<RectTransform>& rt, Vector2 end, float duration, bool snapping = false);
    static Tween DOAnchorPosX(const Ref<RectTransform>& rt, float end, float duration, bool snapping = false);
    static Tween DOAnchorPosY(const Ref<RectTransform>& rt, float end, float duration, bool snapping = false);
    static Tween DOSizeDelta(const Ref<RectTransform>& rt, Vector2 end, float duration, bool snapping = false);
    static Tween DOShakeAnchorPos(const Ref<RectTransform>& rt, float duration, Vector2 strength, int vibrato = 10,
                                  float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween DOShakeAnchorPos(const Ref<RectTransform>& rt, float duration, float strength = 100,
                                  int vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween DOJumpAnchorPos(const Ref<RectTransform>& rt, Vector2 end, float power, int jumps, float duration,
                                 bool snapping = false);
    static Tween DOPunchAnchorPos(const Ref<RectTransform>& rt, Vector2 punch, float duration, int vibrato = 10,
                                  float elasticity = 1, bool snapping = false);

    // Colour, alpha only (the other channels are left as they are at each step) and fill amount.
    template <Colored T>
    static Tween DOColor(const Ref<T>& target, Color end, float duration);
    template <Colored T>
    static Tween DOFade(const Ref<T>& target, float endAlpha, float duration);
    template <Fillable T>
    static Tween DOFillAmount(const Ref<T>& target, float end, float duration);
    template <Colored T>
    static Tween DOColor(T* target, Color end, float duration) { return DOColor(Ref<T>(target), end, duration); }
    template <Colored T>
    static Tween DOFade(T* target, float endAlpha, float duration) { return DOFade(Ref<T>(target), endAlpha, duration); }
    template <Fillable T>
    static Tween DOFillAmount(T* target, float end, float duration) {
        return DOFillAmount(Ref<T>(target), end, duration);
    }

    // Global controls over top-level tweens and sequences (tweens inside a sequence go with it).
    // Kill with complete jumps each to its end and fires its OnComplete once. Each returns the
    // number of tweens it acted on.
    static int KillAll(bool complete = false);
    static int KillById(const TweenId& id, bool complete = false);
    static int KillByTarget(const Object* target, bool complete = false);
    template <class T>
    static int KillByTarget(const Ref<T>& target, bool complete = false) {
        return KillByTarget(static_cast<const Object*>(target.Get()), complete);
    }
    // Tweens whose target is the object itself or one of its components.
    static int KillByGameObject(const GameObject* object, bool complete = false);
    static int CompleteById(const TweenId& id);
    static int CompleteByTarget(const Object* target);
    static int PauseById(const TweenId& id);
    static int PlayById(const TweenId& id);
    static int RestartById(const TweenId& id);
    static int PauseByTarget(const Object* target);
    static int PlayByTarget(const Object* target);
    // Whether a tween of that target or id has not ended yet (paused ones count).
    static bool IsTweening(const Object* target);
    template <class T>
    static bool IsTweening(const Ref<T>& target) {
        return IsTweening(static_cast<const Object*>(target.Get()));
    }
    static bool IsTweeningById(const TweenId& id);
    // Top-level tweens and sequences not yet ended.
    static int ActiveCount();

private:
    static Tween Targeted(Tween tween, const Object* target);
};

// The colour, alpha and fill properties the typed tweens of DOColor, DOFade and DOFillAmount write.
template <Colored T>
struct ColorAccess {
    static Color Read(const T& t) { return Color(t.GetColor()); }
    static void Write(T& t, Color c) { t.SetColor(c); }
};
template <Colored T>
struct AlphaAccess {
    static float Read(const T& t) { return Color(t.GetColor()).a; }
    static void Write(T& t, float a) { t.SetColor(Color(t.GetColor()).WithAlpha(a)); }
};
template <Fillable T>
struct FillAmountAccess {
    static float Read(const T& t) { return float(t.GetFillAmount()); }
    static void Write(T& t, float v) { t.SetFillAmount(v); }
};

template <Colored T>
Tween Tweens::DOColor(const Ref<T>& target, Color end, float duration) {
    if (!target) return {};
    return Targeted(Tween::Launch(std::make_shared<PropertyTween<T, Color, ColorAccess<T>>>(target, end, duration)),
                    target.Get());
}

template <Colored T>
Tween Tweens::DOFade(const Ref<T>& target, float endAlpha, float duration) {
    if (!target) return {};
    return Targeted(
        Tween::Launch(std::make_shared<PropertyTween<T, float, AlphaAccess<T>>>(target, endAlpha, duration)),
        target.Get());
}

template <Fillable T>
Tween Tweens::DOFillAmount(const Ref<T>& target, float end, float duration) {
    if (!target) return {};
    return Targeted(
        Tween::Launch(std::make_shared<PropertyTween<T, float, FillAmountAccess<T>>>(target, end, duration)),
        target.Get());
}

}  // namespace engine
