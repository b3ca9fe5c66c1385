#pragma once
#include "GameTool/Content/ContentCheck.h"

namespace Modes {

// The red-light race's content checks: its songs (the clips the level table names, each with a
// length), and the doll's skeleton with the animations and the attack event the cycle waits on.
class RglContentChecks {
public:
    static constexpr const char* kDollSkeleton = "Monsters/SlowMurka";

    static void AddChecks(GameTool::ContentCheck& check);
};

}  // namespace Modes
