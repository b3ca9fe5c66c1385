#pragma once
#include "engine/core/Behaviour.h"

namespace Tasks {

class WashingMachineManager;

// The washing machine's clothes: once they meet the drum's "Zone" (shown while the door is
// open) they go in: the object hides and the popup's clothesActive clears.
class ClothesItem : public engine::Behaviour {
public:
    engine::Ref<WashingMachineManager> owner;

protected:
    void Update() override;
};

}  // namespace Tasks
