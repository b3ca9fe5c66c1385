#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when a press on the object moved past the drag
// threshold.
// The event system calls it on the first object up the hierarchy from the hit that has an
// active and enabled component implementing it (see EventSystem).
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
