#pragma once
#include "GameTool/Content/ContentCheck.h"

namespace GameTool {

// Checkers for the framework's own content: sprites, animator controllers, the screen and pool
// tables, the audio table, camera shakes and the remote-configuration defaults. Each loads its
// file the way the game does; every warning or error the loader logs becomes a problem.
class FrameworkContentChecks {
public:
    static void AddChecks(ContentCheck& check);
};

}  // namespace GameTool
