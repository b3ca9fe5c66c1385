#pragma once
#include "Monsters/Steered/BossControl.h"

namespace Monsters {

// The player-steered Tessla (pool key "BossTessla_Control").
class BossTesslaControl : public BossControl {
public:
    BossTesslaControl();
};

}  // namespace Monsters
