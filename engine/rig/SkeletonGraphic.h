#pragma once
#include <string>

#include "engine/rig/SkeletonHost.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeleton drawn by a canvas, one shape per slot, with the skeleton's origin at its rect
// transform's pivot; UnitScale() canvas units per skeleton unit (a crew figure 1.1 units tall is
// 330 canvas units at the default 300). The graphic's colour tints the whole figure. It takes
// no touches unless told to.
class SkeletonGraphic : public SkeletonHost<Graphic> {
public:
    SkeletonGraphic();
    explicit SkeletonGraphic(const std::string& dataAssetName);

    float UnitScale() const { return unitScale_; }
    void SetUnitScale(float scale) { unitScale_ = scale; }
    bool Maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }
    // The runtime's material refresh; counted so that callers can be checked.
    void SetMaterialDirty() { ++materialRefreshes_; }
    int MaterialRefreshes() const { return materialRefreshes_; }

    void Draw(UiPainter& painter) const override;

private:
    float unitScale_ = 300;
    bool maskable_ = true;
    int materialRefreshes_ = 0;
};

}  // namespace engine
