#pragma once
#include "Monsters/Hunters/BossGrabber.h"

namespace Monsters {

// A grab-and-carry monster (pool key "BossTesslaAI").
class BossTessla : public BossGrabber {
public:
    BossTessla();
};

}  // namespace Monsters
