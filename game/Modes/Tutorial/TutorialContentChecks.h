#pragma once
#include "GameTool/Content/ContentCheck.h"

namespace Modes {

// The `--check-content` checker of the tutorial room: every marker the lessons need, on the
// floor, a known station task, and each lesson's monster within reach of where the player stands.
class TutorialContentChecks {
public:
    static void AddChecks(GameTool::ContentCheck& check);
};

}  // namespace Modes
