#pragma once
#include "Monsters/Hunters/BossKiller.h"

namespace Monsters {

// A kill-in-place monster that strikes with a hit window (pool key "BossSivvyAI").
class BossSivvy : public BossKiller {
public:
    BossSivvy();

protected:
    void PlayBlowSound() override;
};

}  // namespace Monsters
