#pragma once
#include "CommandLine.h"

namespace app {

// Runs the game: the window and its frame loop, or the headless loop. Returns the exit status.
class DesktopApp {
public:
    static int Run(const AppOptions& options);
    // Asks a running loop to finish cleanly (signal handlers).
    static void RequestStop();
};

}  // namespace app
