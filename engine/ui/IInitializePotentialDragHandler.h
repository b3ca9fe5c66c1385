#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when a press landed on a drag handler, before any
// movement.
// The event system calls it on the first object up the hierarchy from the hit that has an
// active and enabled component implementing it (see EventSystem).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
