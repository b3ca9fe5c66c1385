#pragma once
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValues.h"

namespace engine {

// The transform properties a typed tween writes straight, without a function object.
enum class TransformProperty { Position, LocalPosition, LocalScale };

// A tween of a transform property, or of one axis of it (T float with axis 0 for x, 1 for y),
// read and written through the transform itself (engine-internal; made by the Tweens shortcuts).
// The transform is also the tween's target: once it is destroyed the tween ends silently.
template <class T>
class TransformTween final : public TweenCore {
    static_assert(std::is_same_v<T, Vector3> || std::is_same_v<T, float>, "a vector or one axis");

public:
    TransformTween(const Ref<Transform>& transform, TransformProperty property, T end, float seconds, int axis = 0)
        : transform_(transform), property_(property), axis_(axis) {
        values_.endSetting = end;
        duration = seconds;
    }

protected:
    bool CaptureValues() override {
        Transform* t = transform_.Get();
        if (!t) return false;
        values_.Capture(Read(*t), from, relative, nullptr);
        SetSpeedDistance(values_.Distance());
        return true;
    }

    void Render(float fraction, int incrementalLoops, bool) override {
        if (Transform* t = transform_.Get()) Write(*t, values_.At(fraction, incrementalLoops, snapping));
    }

private:
    Vector3 ReadVector(const Transform& t) const {
        switch (property_) {
            case TransformProperty::Position: return t.Position();
            case TransformProperty::LocalPosition: return t.LocalPosition();
            case TransformProperty::LocalScale: return t.LocalScale();
        }
        return {};
    }
    void WriteVector(Transform& t, Vector3 v) const {
        switch (property_) {
            case TransformProperty::Position: t.SetPosition(v); break;
            case TransformProperty::LocalPosition: t.SetLocalPosition(v); break;
            case TransformProperty::LocalScale: t.SetLocalScale(v); break;
        }
    }
    T Read(const Transform& t) const {
        Vector3 v = ReadVector(t);
        if constexpr (std::is_same_v<T, float>)
            return axis_ == 0 ? v.x : v.y;
        else
            return v;
    }
    void Write(Transform& t, T value) const {
        if constexpr (std::is_same_v<T, float>) {
            Vector3 v = ReadVector(t);
            (axis_ == 0 ? v.x : v.y) = value;
            WriteVector(t, v);
        } else {
            WriteVector(t, value);
        }
    }

    TweenValues<T> values_;
    Ref<Transform> transform_;
    TransformProperty property_;
    int axis_;
};

}  // namespace engine
