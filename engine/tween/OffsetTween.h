#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/tween/Vibration.h"
#include "engine/tween/Vector3Tween.h"

namespace engine {

// Shakes or punches a property around its start value by a list of offset keys made when the
// tween starts (engine-internal).
class OffsetTween final : public Vector3Tween {
public:
    using KeyMaker = std::function<std::vector<Vector3>()>;

    OffsetTween(Getter getter, Setter setter, KeyMaker makeKeys, float seconds)
        : Vector3Tween(std::move(getter), std::move(setter), seconds), makeKeys_(std::move(makeKeys)) {
        ease = Ease::Linear;
    }

protected:
    bool CaptureShape() override {
        keys_ = makeKeys_ ? makeKeys_() : std::vector<Vector3>{};
        SetSpeedDistance(-1);
        return true;
    }
    void Render(float fraction, int, bool) override { Set(Start() + Vibration::OffsetAt(keys_, fraction)); }

private:
    KeyMaker makeKeys_;
    std::vector<Vector3> keys_;
};

}  // namespace engine
