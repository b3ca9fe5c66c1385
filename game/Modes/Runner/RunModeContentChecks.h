#pragma once
#include "GameTool/Content/ContentCheck.h"

namespace Modes {

// The `--check-content` checkers of the runner: every level template (the finish reachable, the
// points present, nothing on the start) and every chaser template (a seizing chaser needs its
// "attack" event, or it would hold the runner for ever).
class RunModeContentChecks {
public:
    static void AddChecks(GameTool::ContentCheck& check);
};

}  // namespace Modes
