/*
 * Starts the ready-made tweens and controls running ones by id, target or game object. Plain
 * moves, scales, turns and sizes go through OnProperty with a compile-time accessor; jumps,
 * shakes, punches and paths go through Shape with a getter and setter pair. Both routes launch the
 * core first and then set snapping and target on the handle, and both give an empty handle for a
 * null target. The group commands take a list of matches from TweenManager, which holds the
 * tweens, and act on that list, so no state is kept here.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Vibration.h"

namespace engine {
namespace {
// A Vector3 property of an object, read and written through its Ref.
struct Property {
    // Both functions hold their own copy of the Ref, because the tween outlives the call that
    // built them.
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
};

// Building the pair does not touch the transform, so a null Ref is harmless here as long as the
// caller checks the target before the functions run.
Property WorldPosition(const Ref<Transform>& t) {
    return {[t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }};
}
Property LocalPosition(const Ref<Transform>& t) {
    return {[t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }};
}
Property LocalScale(const Ref<Transform>& t) {
    return {[t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }};
}
Property LocalRotation(const Ref<Transform>& t) {
    // The angle travels in z, with x and y at 0, so the vector-based shake and punch can drive a
    // single number. Strengths for this property must therefore be put in z.
    return {[t] { return Vector3{0, 0, t->LocalRotation()}; }, [t](Vector3 v) { t->SetLocalRotation(v.z); }};
}
Property AnchoredPosition(const Ref<RectTransform>& rt) {
    // The two-dimensional position is widened to a Vector3 for the shared tween kinds and narrowed
    // again on writing, so z has no effect.
    return {[rt] { return Vector3(rt->AnchoredPosition()); }, [rt](Vector3 v) { rt->SetAnchoredPosition(v); }};
}

// The transform and rectangle properties written straight by typed tweens: a vector property
// whole or one axis of it (0 x, 1 y), the rotations, the anchored position and the size.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
struct VectorAccess {
    // The accessor methods are named by template arguments, so a typed tween reads and writes
    // through them without a std::function for each property.
    static Vector3 Read(const Transform& t) { return (t.*Get)(); }
    static void Write(Transform& t, Vector3 v) { (t.*Set)(v); }
};
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3), int Axis>
struct VectorAxisAccess {
    static float Read(const Transform& t) { return Axis == 0 ? (t.*Get)().x : (t.*Get)().y; }
    static void Write(Transform& t, float value) {
        // Reads the whole vector afresh and replaces one axis, so the other axes keep what was
        // written since the last step. This lets DOMoveX and DOMoveY run on one transform
        // together, each leaving the other's axis alone.
        Vector3 v = (t.*Get)();
        (Axis == 0 ? v.x : v.y) = value;
        (t.*Set)(v);
    }
};
template <int Axis>
using WorldAxisAccess = VectorAxisAccess<&Transform::Position, &Transform::SetPosition, Axis>;
template <int Axis>
using LocalAxisAccess = VectorAxisAccess<&Transform::LocalPosition, &Transform::SetLocalPosition, Axis>;
template <int Axis>
using ScaleAxisAccess = VectorAxisAccess<&Transform::LocalScale, &Transform::SetLocalScale, Axis>;
using WorldPositionAccess = VectorAccess<&Transform::Position, &Transform::SetPosition>;
using LocalPositionAccess = VectorAccess<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalScaleAccess = VectorAccess<&Transform::LocalScale, &Transform::SetLocalScale>;
struct WorldRotationAccess {
    static float Read(const Transform& t) { return t.Rotation(); }
    static void Write(Transform& t, float degrees) { t.SetRotation(degrees); }
};
struct LocalRotationAccess {
    static float Read(const Transform& t) { return t.LocalRotation(); }
    static void Write(Transform& t, float degrees) { t.SetLocalRotation(degrees); }
};
struct AnchoredPositionAccess {
    static Vector2 Read(const RectTransform& rt) { return rt.AnchoredPosition(); }
    static void Write(RectTransform& rt, Vector2 v) { rt.SetAnchoredPosition(v); }
};
template <int Axis>  // 0 x, 1 y
struct AnchoredAxisAccess {
    static float Read(const RectTransform& rt) { return Axis == 0 ? rt.AnchoredPosition().x : rt.AnchoredPosition().y; }
    static void Write(RectTransform& rt, float value) {
        // Same read, change and write back as for the transform axes: the untouched axis must come
        // from the current position and not from the tween's start.
        Vector2 v = rt.AnchoredPosition();
        (Axis == 0 ? v.x : v.y) = value;
        rt.SetAnchoredPosition(v);
    }
};
struct SizeDeltaAccess {
    static Vector2 Read(const RectTransform& rt) { return rt.SizeDelta(); }
    static void Write(RectTransform& rt, Vector2 v) { rt.SetSizeDelta(v); }
};

// Starts a typed tween of one property. T is deduced from end and must suit the accessor: float
// for a single axis or angle, Vector2 or Vector3 for a whole property. shortestTurn is meant for
// angles and stays off for the rest.
template <class Access, class Target, class T>
Tween OnProperty(const Ref<Target>& target, T end, float duration, bool snapping, bool shortestTurn = false) {
    // An empty handle ignores later options and commands, so callers can go on chaining after a
    // null target.
    if (!target) return {};
    return Tween::Launch(std::make_shared<PropertyTween<Target, T, Access>>(target, end, duration, shortestTurn))
        .SetSnapping(snapping)
        .SetTarget(target.Get());
}

// Common last step for the tweens built on a Property. It takes a finished core, so the callers
// test for null themselves before they build one, and the target set here is what the by-target
// commands later look for.
Tween Shape(const Object* target, std::shared_ptr<TweenCore> core, bool snapping) {
    if (!target) return {};
    return Tween::Launch(std::move(core)).SetSnapping(snapping).SetTarget(target);
}

Tween Jump(const Object* target, Property p, Vector3 end, float power, int jumps, float duration, bool snapping) {
    if (!target) return {};
    return Shape(target, std::make_shared<JumpTween>(std::move(p.get), std::move(p.set), end, power, jumps, duration),
                 snapping);
}

Tween Shake(const Object* target, Property p, float duration, Vector3 strength, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    if (!target) return {};
    // The captured values are copies, as the generator is handed to the tween and used after this
    // function's parameters are gone. It is passed as a function and not as finished keys, so the
    // tween decides when the keys are made.
    auto keys = [=] { return Vibration::Shake(duration, strength, vibrato, randomness, fadeOut); };
    return Shape(target, std::make_shared<OffsetTween>(std::move(p.get), std::move(p.set), keys, duration), snapping);
}

Tween Punch(const Object* target, Property p, Vector3 punch, float duration, int vibrato, float elasticity,
            bool snapping) {
    if (!target) return {};
    // Note the argument order: Punch takes the vector before the duration, while Shake takes the
    // duration first.
    auto keys = [=] { return Vibration::Punch(punch, duration, vibrato, elasticity); };
    return Shape(target, std::make_shared<OffsetTween>(std::move(p.get), std::move(p.set), keys, duration), snapping);
}

Tween Path(const Object* target, Property p, std::vector<Vector3> waypoints, float duration, PathType type,
           int resolution) {
    if (!target) return {};
    // Paths offer no snapping parameter, so it is passed as false; a caller can still turn it on
    // through SetSnapping on the returned handle.
    return Shape(target,
                 std::make_shared<PathTween>(std::move(p.get), std::move(p.set), std::move(waypoints), type,
                                             resolution, duration),
                 false);
}

// Acts on every top-level tween that matches; returns how many there were.
int ForEach(const std::function<bool(const TweenCore&)>& match, const std::function<void(TweenCore&)>& action) {
    // The list is a copy that shares ownership, so callbacks run by an action may kill or start
    // tweens without upsetting the loop. With three matches the result is 3 even if the first
    // one's callback kills the second, and tweens started by a callback are not acted on.
    auto found = TweenManager::Get().Find(match);
    for (auto& t : found) action(*t);
    return int(found.size());
}
std::function<bool(const TweenCore&)> WithId(const TweenId& id) {
    // Without the IsSet test an unset id would equal that of every tween that was given none, and
    // a kill by that id would end them all. The id is copied into the predicate.
    return [id](const TweenCore& t) { return id.IsSet() && t.Id() == id; };
}
std::function<bool(const TweenCore&)> WithTarget(const Object* target) {
    // Targets are compared by their life token instead of their address. The raw token pointer is
    // held just for the search this predicate is built for, and must not be stored for later.
    const LifeToken* token = target ? target->Token().get() : nullptr;
    return [token](const TweenCore& t) { return t.IsTarget(token); };
}
}  // namespace

// SetTarget returns a reference to the local parameter, and returning by value copies it. The copy
// refers to the same tween.
Tween Tweens::Targeted(Tween tween, const Object* target) { return tween.SetTarget(target); }

Tween Tweens::DOMove(const Ref<Transform>& t, Vector3 end, float duration, bool snapping) {
    // World space: the end value is a scene position, whatever the parent does. The DOLocal forms
    // below write relative to the parent, so a tweened child still follows a moving parent.
    return OnProperty<WorldPositionAccess>(t, end, duration, snapping);
}
Tween Tweens::DOMoveX(const Ref<Transform>& t, float end, float duration, bool snapping) {
    // Axis 0 selects x and 1 selects y; the end value is then a float, which makes this a float
    // tween.
    return OnProperty<WorldAxisAccess<0>>(t, end, duration, snapping);
}
Tween Tweens::DOMoveY(const Ref<Transform>& t, float end, float duration, bool snapping) {
    return OnProperty<WorldAxisAccess<1>>(t, end, duration, snapping);
}
Tween Tweens::DOLocalMove(const Ref<Transform>& t, Vector3 end, float duration, bool snapping) {
    return OnProperty<LocalPositionAccess>(t, end, duration, snapping);
}
Tween Tweens::DOLocalMoveX(const Ref<Transform>& t, float end, float duration, bool snapping) {
    return OnProperty<LocalAxisAccess<0>>(t, end, duration, snapping);
}
Tween Tweens::DOLocalMoveY(const Ref<Transform>& t, float end, float duration, bool snapping) {
    return OnProperty<LocalAxisAccess<1>>(t, end, duration, snapping);
}

Tween Tweens::DOScale(const Ref<Transform>& t, Vector3 end, float duration) {
    return OnProperty<LocalScaleAccess>(t, end, duration, false);
}
Tween Tweens::DOScale(const Ref<Transform>& t, float end, float duration) {
    // Uniform scale covers z too, unlike the single-strength scale shake, which leaves z at 0.
    return DOScale(t, Vector3{end, end, end}, duration);
}
Tween Tweens::DOScaleX(const Ref<Transform>& t, float end, float duration) {
    return OnProperty<ScaleAxisAccess<0>>(t, end, duration, false);
}
Tween Tweens::DOScaleY(const Ref<Transform>& t, float end, float duration) {
    return OnProperty<ScaleAxisAccess<1>>(t, end, duration, false);
}

Tween Tweens::DORotate(const Ref<Transform>& t, float endDegrees, float duration, RotateMode mode) {
    // Fast asks for the shorter way round: from 350 to 10 degrees it turns 20 degrees forward,
    // while FastBeyond360 runs the number down by 340.
    return OnProperty<WorldRotationAccess>(t, endDegrees, duration, false, mode == RotateMode::Fast);
}
Tween Tweens::DOLocalRotate(const Ref<Transform>& t, float endDegrees, float duration, RotateMode mode) {
    return OnProperty<LocalRotationAccess>(t, endDegrees, duration, false, mode == RotateMode::Fast);
}

Tween Tweens::DOJump(const Ref<Transform>& t, Vector3 end, float power, int jumps, float duration, bool snapping) {
    // Get passes the bare object for the null check and as the tween's target, while the Property
    // keeps the Ref for reading and writing.
    return Jump(t.Get(), WorldPosition(t), end, power, jumps, duration, snapping);
}
Tween Tweens::DOLocalJump(const Ref<Transform>& t, Vector3 end, float power, int jumps, float duration,
                          bool snapping) {
    return Jump(t.Get(), LocalPosition(t), end, power, jumps, duration, snapping);
}

Tween Tweens::DOShakePosition(const Ref<Transform>& t, float duration, Vector3 strength, int vibrato,
                              float randomness, bool snapping, bool fadeOut) {
    // Shakes work on the local position, so the offset adds to the parent's motion instead of
    // fighting it.
    return Shake(t.Get(), LocalPosition(t), duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::DOShakePosition(const Ref<Transform>& t, float duration, float strength, int vibrato, float randomness,
                              bool snapping, bool fadeOut) {
    // A single strength shakes x and y and leaves the depth alone.
    return DOShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::DOShakeRotation(const Ref<Transform>& t, float duration, float strength, int vibrato, float randomness,
                              bool fadeOut) {
    // The strength is in degrees and goes into z, where LocalRotation keeps the angle. The false
    // before fadeOut is snapping, which would round the angle to whole degrees.
    return Shake(t.Get(), LocalRotation(t), duration, Vector3{0, 0, strength}, vibrato, randomness, false, fadeOut);
}
Tween Tweens::DOShakeScale(const Ref<Transform>& t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    return Shake(t.Get(), LocalScale(t), duration, strength, vibrato, randomness, false, fadeOut);
}
Tween Tweens::DOShakeScale(const Ref<Transform>& t, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    return DOShakeScale(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween Tweens::DOPunchPosition(const Ref<Transform>& t, Vector3 punch, float duration, int vibrato, float elasticity,
                              bool snapping) {
    return Punch(t.Get(), LocalPosition(t), punch, duration, vibrato, elasticity, snapping);
}
Tween Tweens::DOPunchScale(const Ref<Transform>& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The punch is an offset from the current scale and not a target scale, and snapping stays off
    // because whole-number scales would make a small punch jump or vanish.
    return Punch(t.Get(), LocalScale(t), punch, duration, vibrato, elasticity, false);
}
Tween Tweens::DOPunchRotation(const Ref<Transform>& t, float punchDegrees, float duration, int vibrato,
                              float elasticity) {
    return Punch(t.Get(), LocalRotation(t), Vector3{0, 0, punchDegrees}, duration, vibrato, elasticity, false);
}

Tween Tweens::DOPath(const Ref<Transform>& t, std::vector<Vector3> waypoints, float duration, PathType type,
                     int resolution) {
    // The waypoints are world positions here and parent-relative ones in DOLocalPath; the list is
    // moved along to the tween without a copy.
    return Path(t.Get(), WorldPosition(t), std::move(waypoints), duration, type, resolution);
}
Tween Tweens::DOLocalPath(const Ref<Transform>& t, std::vector<Vector3> waypoints, float duration, PathType type,
                          int resolution) {
    return Path(t.Get(), LocalPosition(t), std::move(waypoints), duration, type, resolution);
}

Tween Tweens::DOAnchorPos(const Ref<RectTransform>& rt, Vector2 end, float duration, bool snapping) {
    return OnProperty<AnchoredPositionAccess>(rt, end, duration, snapping);
}
Tween Tweens::DOAnchorPosX(const Ref<RectTransform>& rt, float end, float duration, bool snapping) {
    return OnProperty<AnchoredAxisAccess<0>>(rt, end, duration, snapping);
}
Tween Tweens::DOAnchorPosY(const Ref<RectTransform>& rt, float end, float duration, bool snapping) {
    return OnProperty<AnchoredAxisAccess<1>>(rt, end, duration, snapping);
}
Tween Tweens::DOSizeDelta(const Ref<RectTransform>& rt, Vector2 end, float duration, bool snapping) {
    return OnProperty<SizeDeltaAccess>(rt, end, duration, snapping);
}
Tween Tweens::DOShakeAnchorPos(const Ref<RectTransform>& rt, float duration, Vector2 strength, int vibrato,
                               float randomness, bool snapping, bool fadeOut) {
    // The third component from the widened strength plays no part, since the anchored position is
    // written back as two numbers.
    return Shake(rt.Get(), AnchoredPosition(rt), duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::DOShakeAnchorPos(const Ref<RectTransform>& rt, float duration, float strength, int vibrato,
                               float randomness, bool snapping, bool fadeOut) {
    return DOShakeAnchorPos(rt, duration, Vector2{strength, strength}, vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::DOJumpAnchorPos(const Ref<RectTransform>& rt, Vector2 end, float power, int jumps, float duration,
                              bool snapping) {
    return Jump(rt.Get(), AnchoredPosition(rt), Vector3(end), power, jumps, duration, snapping);
}
Tween Tweens::DOPunchAnchorPos(const Ref<RectTransform>& rt, Vector2 punch, float duration, int vibrato,
                               float elasticity, bool snapping) {
    return Punch(rt.Get(), AnchoredPosition(rt), Vector3(punch), duration, vibrato, elasticity, snapping);
}

int Tweens::KillAll(bool complete) {
    // Takes in paused tweens and finished ones that were kept. Tweens inside a sequence are
    // reached through their sequence, which counts as one. With complete set, tweens started by
    // the OnComplete callbacks survive, as they are not in the list.
    return ForEach([](const TweenCore&) { return true; }, [complete](TweenCore& t) { t.Kill(complete); });
}
int Tweens::KillById(const TweenId& id, bool complete) {
    return ForEach(WithId(id), [complete](TweenCore& t) { t.Kill(complete); });
}
int Tweens::KillByTarget(const Object* target, bool complete) {
    // Matches the exact target, so passing a game object does not reach tweens that target its
    // Transform; KillByGameObject covers those.
    return ForEach(WithTarget(target), [complete](TweenCore& t) { t.Kill(complete); });
}
int Tweens::KillByGameObject(const GameObject* object, bool complete) {
    // A null or no longer living object ends nothing, and the checks below can then rely on a live
    // object.
    if (!object || !object->IsAlive()) return 0;
    auto onObject = [object](const TweenCore& t) {
        const Object* target = t.LiveTarget();
        if (target == object) return true;
        // The shortcuts target a Transform or RectTransform and not the game object itself, so
        // ownership is found through the component. A tween without a target gives null here, the
        // cast stays null and the tween is left alone.
        auto* component = dynamic_cast<const Component*>(target);
        return component && component->GetGameObject() == object;
    };
    return ForEach(onObject, [complete](TweenCore& t) { t.Kill(complete); });
}
int Tweens::CompleteById(const TweenId& id) {
    // Returns how many tweens matched, including finished ones that were kept, and not how many
    // changed state.
    return ForEach(WithId(id), [](TweenCore& t) { t.Complete(); });
}
int Tweens::CompleteByTarget(const Object* target) {
    return ForEach(WithTarget(target), [](TweenCore& t) { t.Complete(); });
}
int Tweens::PauseById(const TweenId& id) {
    // Sets the state outright instead of toggling it, so a repeated call changes nothing more yet
    // returns the same count.
    return ForEach(WithId(id), [](TweenCore& t) { t.SetPaused(true); });
}
int Tweens::PlayById(const TweenId& id) {
    return ForEach(WithId(id), [](TweenCore& t) { t.SetPaused(false); });
}
int Tweens::RestartById(const TweenId& id) {
    // Finds finished tweens too, provided auto-kill was off; the others have been killed on
    // completion and no longer match.
    return ForEach(WithId(id), [](TweenCore& t) { t.Restart(); });
}
int Tweens::PauseByTarget(const Object* target) {
    return ForEach(WithTarget(target), [](TweenCore& t) { t.SetPaused(true); });
}
int Tweens::PlayByTarget(const Object* target) {
    return ForEach(WithTarget(target), [](TweenCore& t) { t.SetPaused(false); });
}
// True for paused and for finished but kept tweens as well, because Find leaves out just the
// killed and the sequenced. A target animated solely inside a sequence gives false.
bool Tweens::IsTweening(const Object* target) { return !TweenManager::Get().Find(WithTarget(target)).empty(); }
bool Tweens::IsTweeningById(const TweenId& id) { return !TweenManager::Get().Find(WithId(id)).empty(); }
// Uses the same rule as Find and includes tweens started during the current step that still wait
// to join.
int Tweens::ActiveCount() { return TweenManager::Get().ActiveCount(); }

}  // namespace engine
