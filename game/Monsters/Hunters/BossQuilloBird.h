#pragma once
#include "Monsters/Hunters/BossKiller.h"

namespace Monsters {

// A kill-in-place monster that strikes with a hit window (pool key "BossQuilloBirdAI").
class BossQuilloBird : public BossKiller {
public:
    BossQuilloBird();

protected:
    void PlayBlowSound() override;
};

}  // namespace Monsters
