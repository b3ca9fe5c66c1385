#pragma once
#include <string>

#include "CommandLine.h"

namespace app {

// What must hold before the game starts, so a bad request is refused in one line at once instead
// of failing after the whole run: the scene is registered, the folders of --screenshot and
// --dump-state exist and take files, and the data folder can be created and written.
class StartChecks {
public:
    // The first problem as one line (without the program's name); empty when all is well.
    // Scenes must be registered before.
    static std::string Problem(const AppOptions& options);

    // The problem with writing `file` for `option`; empty when its folder exists and is writable.
    static std::string OutputFileProblem(const std::string& option, const std::string& file);
    // The problem with the data folder (created when missing); empty when a file can be written in it.
    static std::string DataFolderProblem(const std::string& folder, const std::string& named);
};

}  // namespace app
