#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when the dragged pointer was released.
// The event system calls it on the first object up the hierarchy from the hit that has an
// active and enabled component implementing it (see EventSystem).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
