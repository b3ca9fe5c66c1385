#pragma once
#include <string>

#include "engine/render/RendererComponent.h"
#include "engine/rig/SkeletonInstance.h"

namespace engine {

// How a renderer reacts to sprite masks (kept for the game's set-up; drawing ignores it).
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A skeleton drawn in the world at its object's placement, one shape per slot, sorted with the
// other renderers. Skeleton units are world units. Its renderer can be hidden on its own
// (the figure keeps animating). The ghost-trail flag asks for an after-image trail, drawn by
// the effect that reads it.
class SkeletonAnimation : public RendererComponent {
public:
    SkeletonAnimation();
    // Uses content/skeletons/<dataAssetName>.json.
    explicit SkeletonAnimation(const std::string& dataAssetName);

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

    bool RendererEnabled() const { return rendererEnabled_; }
    void SetRendererEnabled(bool value) { rendererEnabled_ = value; }
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction mode) { maskInteraction_ = mode; }
    bool GhostTrail() const { return ghostTrail_; }
    void SetGhostTrail(bool value) { ghostTrail_ = value; }

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) const override;

private:
    SkeletonInstance instance_;
    bool unscaledTime_ = false;
    bool rendererEnabled_ = true;
    bool ghostTrail_ = false;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace engine
