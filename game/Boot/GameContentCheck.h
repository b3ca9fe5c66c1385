#pragma once
#include "GameTool/Content/ContentCheck.h"

namespace Boot {

// The `--check-content` list: every kind of content the game ships, one checker per file kind,
// gathered from the subsystems that load it. New content kinds add their checker here.
class GameContentCheck {
public:
    static GameTool::ContentCheck ForGame();
};

}  // namespace Boot
