#pragma once
#include "Monsters/Hunters/BossGrabber.h"

namespace Monsters {

// A grab-and-carry monster (pool key "BossWobboAI").
class BossWobbo : public BossGrabber {
public:
    BossWobbo();
};

}  // namespace Monsters
