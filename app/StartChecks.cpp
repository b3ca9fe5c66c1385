#include "StartChecks.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"

namespace app {
namespace {
namespace fs = std::filesystem;

std::string SceneProblem(const std::string& scene) {
    if (engine::SceneManager::HasScene(scene)) return {};
    std::string names;
    for (auto& name : engine::SceneManager::RegisteredScenes()) names += (names.empty() ? "" : ", ") + name;
    return "--scene has no scene named '" + scene + "'; the scenes are " + names;
}

// Whether a new file can be made in the folder: one is made and removed again.
bool TakesFiles(const std::string& folder, std::string& why) {
    std::string probe = folder + "/.write-test-XXXXXX";
    int fd = mkstemp(probe.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}
}  // namespace

std::string StartChecks::OutputFileProblem(const std::string& option, const std::string& file) {
    if (file.empty()) return {};
    fs::path parent = fs::path(file).parent_path();
    std::string folder = parent.empty() ? "." : parent.string();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return option + " " + file + ": the folder " + folder + " does not exist";
    if (access(folder.c_str(), W_OK) != 0)
        return option + " " + file + ": the folder " + folder + " is not writable (" + std::strerror(errno) + ")";
    return {};
}

std::string StartChecks::DataFolderProblem(const std::string& folder, const std::string& named) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec) && (fs::create_directories(folder, ec), ec))
        return named + " cannot be created (" + ec.message() + ")";
    std::string error;
    if (!TakesFiles(folder, error)) return named + " cannot be written (" + error + ")";
    return {};
}

std::string StartChecks::Problem(const AppOptions& o) {
    if (auto p = SceneProblem(o.scene); !p.empty()) return p;
    if (auto p = OutputFileProblem("--screenshot", o.screenshot); !p.empty()) return p;
    if (auto p = OutputFileProblem("--dump-state", o.dumpState); !p.empty()) return p;
    std::string folder = engine::DataFolder::Path();
    return DataFolderProblem(folder, o.dataDir.empty() ? "the data folder " + folder : "--data-dir " + o.dataDir);
}

}  // namespace app
