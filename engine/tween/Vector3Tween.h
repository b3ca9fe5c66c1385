#pragma once
#include <functional>
#include <utility>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine {

// Base of the shaped tweens of a Vector3 property (jump, path, shake, punch): keeps the getter,
// the setter and the start value (engine-internal).
class Vector3Tween : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    Vector3Tween(Getter getter, Setter setter, float seconds) : getter_(std::move(getter)), setter_(std::move(setter)) {
        duration = seconds;
    }

protected:
    bool CaptureValues() override {
        if (!getter_ || !setter_) return false;
        start_ = getter_();
        return CaptureShape();
    }
    // Called once the start value is read.
    virtual bool CaptureShape() = 0;
    void Set(Vector3 value) const { setter_(snapping ? TweenMath::Round(value) : value); }
    Vector3 Start() const { return start_; }

private:
    Getter getter_;
    Setter setter_;
    Vector3 start_{};
};

}  // namespace engine
