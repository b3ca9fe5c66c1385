#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "CommandLine.h"

namespace app {

// What must hold before the game starts, so a bad request is refused in one line at once instead
// of failing after the whole run: the scene is registered, the folders of --screenshot and
// --dump-state exist and take files, and the data folder can be created, takes a key-sized file
// and has room for the saves.
class StartChecks {
public:
    // The first problem as one line (without the program's name); empty when all is well.
    // Scenes must be registered before.
    static std::string Problem(const AppOptions& options);

    // The problem with writing `file` for `option`; empty when its folder exists and is writable.
    static std::string OutputFileProblem(const std::string& option, const std::string& file);
    static constexpr size_t kProbeBytes = 4096;            // the test write: about a key file's size
    static constexpr uint64_t kMinFreeBytes = 1u << 20;     // below this a full disk is near

    // The problem with the data folder (created when missing); empty when a key-sized file can be
    // written in it and it has kMinFreeBytes free.
    static std::string DataFolderProblem(const std::string& folder, const std::string& named);
    // The problem with `freeBytes` free in the data folder `named`; empty when it is enough.
    static std::string SpaceProblem(const std::string& named, uint64_t freeBytes);
};

}  // namespace app
