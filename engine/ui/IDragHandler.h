#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when the dragged pointer moved.
// The event system calls it on the first object up the hierarchy from the hit that has an
// active and enabled component implementing it (see EventSystem).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
