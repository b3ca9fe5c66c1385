#pragma once
#include "Monsters/Steered/BossControl.h"

namespace Monsters {

// The player-steered Wobbo (pool key "BossWobbo_Control").
class BossWobboControl : public BossControl {
public:
    BossWobboControl();
};

}  // namespace Monsters
