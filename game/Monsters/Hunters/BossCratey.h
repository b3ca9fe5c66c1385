#pragma once
#include "Monsters/Hunters/BossGrabber.h"

namespace Monsters {

// A grab-and-carry monster (pool key "BossCrateyAI").
class BossCratey : public BossGrabber {
public:
    BossCratey();
};

}  // namespace Monsters
