#pragma once
#include "engine/core/Behaviour.h"

namespace Tollvar {

// Marks an in-game ad placement; keeps its object active.
class AdsIngame : public engine::Behaviour {
public:
    bool useAdsIngame = true;  // carried, not consulted

protected:
    void Start() override;
};

}  // namespace Tollvar
