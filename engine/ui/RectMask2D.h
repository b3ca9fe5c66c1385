#pragma once
#include "engine/ui/Mask.h"

namespace engine {

// A mask by rectangle alone: clips like Mask and never hides the graphic on its object.
class RectMask2D : public Mask {
public:
    RectMask2D() { SetShowMaskGraphic(true); }
};

}  // namespace engine
