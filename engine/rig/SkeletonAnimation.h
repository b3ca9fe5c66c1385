#pragma once
#include <string>

#include "engine/render/RendererComponent.h"
#include "engine/rig/SkeletonHost.h"

namespace engine {

// How a renderer reacts to sprite masks (kept for the game's set-up; drawing ignores it).
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A skeleton drawn in the world at its object's placement, one shape per slot, sorted with the
// other renderers. Skeleton units are world units. Its renderer can be hidden on its own
// (the figure keeps animating). The ghost-trail flag asks for an after-image trail, drawn by
// the effect that reads it.
class SkeletonAnimation : public SkeletonHost<RendererComponent> {
public:
    SkeletonAnimation();
    // Uses content/skeletons/<dataAssetName>.json.
    explicit SkeletonAnimation(const std::string& dataAssetName);

    bool RendererEnabled() const { return rendererEnabled_; }
    void SetRendererEnabled(bool value) { rendererEnabled_ = value; }
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction mode) { maskInteraction_ = mode; }
    bool GhostTrail() const { return ghostTrail_; }
    void SetGhostTrail(bool value) { ghostTrail_ = value; }

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) const override;

private:
    bool rendererEnabled_ = true;
    bool ghostTrail_ = false;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace engine
