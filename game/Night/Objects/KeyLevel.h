#pragma once
#include "engine/core/Behaviour.h"

namespace Night {

// A key lying on the floor of the key night (tag "ItemPullDrag" while free). A crew figure walks
// over it, carries it and brings it to the delivery point; picking it up deactivates its object.
class KeyLevel : public engine::Behaviour {
public:
    int idIcon = 0;  // the key's piece number, 0-based

    virtual void Init(int id, int totalBox);
    int GetID() const { return idIcon; }
    virtual void ShowWayPoint(bool show) { (void)show; }
};

}  // namespace Night
