#pragma once
#include "engine/core/Behaviour.h"

namespace Tasks {

// Shuffles the places of its object's children at creation: child i swaps world positions with
// a drawn child j (j may be i).
class RandomChild : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace Tasks
