#pragma once
#include "GameTool/Content/ContentCheck.h"

namespace GameTool {

// The skeleton files: each loads as the game loads it (every rejection is a problem), provides its
// name as a "skeleton" (the tables refer to them), draws only sprites the sprite table has, and
// holds every animation, keyframe event and skin the game code asks of it.
class RigContentChecks {
public:
    static void AddChecks(ContentCheck& check);
    static void CheckSkeletons(ContentReport& report);
};

}  // namespace GameTool
