#pragma once
#include "Monsters/Steered/BossControl.h"

namespace Monsters {

// The player-steered Cratey (pool key "BossCratey_Control").
class BossCrateyControl : public BossControl {
public:
    BossCrateyControl();
};

}  // namespace Monsters
