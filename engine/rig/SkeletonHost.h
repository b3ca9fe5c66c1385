#pragma once
#include "engine/rig/SkeletonInstance.h"

namespace engine {

// What a component that carries a skeleton offers, whatever draws it (a world renderer or a UI
// graphic): the instance, its skeleton and animation state once initialised, the time scale and
// whether it animates in real time. The derived component registers the instance with the
// skeleton system.
template <class Base>
class SkeletonHost : public Base {
public:
    SkeletonInstance& Instance() { return instance_; }
    const SkeletonInstance& Instance() const { return instance_; }
    // Null until initialised.
    Skeleton* GetSkeleton() const { return instance_.GetSkeleton(); }
    AnimationState* GetState() const { return instance_.GetState(); }
    bool IsValid() const { return instance_.IsValid(); }

    float TimeScale() const { return instance_.TimeScale(); }
    void SetTimeScale(float scale) { instance_.SetTimeScale(scale); }
    bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool value) { unscaledTime_ = value; }

protected:
    SkeletonInstance instance_;
    bool unscaledTime_ = false;
};

}  // namespace engine
