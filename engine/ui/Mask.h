#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Clips everything under its object to its rect transform (the box around it when rotated), in
// drawing and in hit-testing: touches outside the mask do not reach what it clips. The graphic
// on the mask's own object is drawn unless ShowMaskGraphic is off (it still takes touches).
// Masks nest: the clip is the intersection.
class Mask : public Behaviour {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
