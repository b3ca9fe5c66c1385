#pragma once
#include "engine/core/Behaviour.h"

namespace Tollvar {

// Starts the in-game advertising service (user data: age segment and gender not given).
class InGameAdsStarter : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace Tollvar
