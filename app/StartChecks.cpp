/*
 * Looks for reasons to refuse a run, each told as one line of text, with an empty text for none.
 * Problem returns the first it finds: the scene name, the folders of the two output files, then
 * the data folder, which is created if absent, written to and measured for free space. The scenes
 * must be registered beforehand.
 */
#include "StartChecks.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"

namespace app {
namespace {
namespace fs = std::filesystem;

std::string SceneProblem(const std::string& scene) {
    if (engine::SceneManager::HasScene(scene)) return {};
    std::string names;
    for (auto& name : engine::SceneManager::RegisteredScenes()) names += (names.empty() ? "" : ", ") + name;
    return "--scene has no scene named '" + scene + "'; the scenes are " + names;
}

// Whether a key file can be saved in the folder: one of a key file's size is written as the
// profile writes (through FileIO, so the storage fault seam reaches it) and removed again.
bool TakesFiles(const std::string& folder, std::string& why) {
    // The folder is not locked yet at this point, so the process id keeps two programs from
    // sharing a probe file.
    std::string probe = folder + "/.write-test-" + std::to_string(getpid());
    std::string error;
    if (!engine::FileIO::WriteAtomic(probe, std::string(StartChecks::kProbeBytes, '\0'), &error)) {
        why = error;
        return false;
    }
    engine::FileIO::Delete(probe);
    return true;
}
}  // namespace

std::string StartChecks::OutputFileProblem(const std::string& option, const std::string& file) {
    if (file.empty()) return {};
    fs::path parent = fs::path(file).parent_path();
    // A bare name such as `out.png` has no parent path and lands in the current folder.
    std::string folder = parent.empty() ? "." : parent.string();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return option + " " + file + ": the folder " + folder + " does not exist";
    if (access(folder.c_str(), W_OK) != 0)
        return option + " " + file + ": the folder " + folder + " is not writable (" + std::strerror(errno) + ")";
    return {};
}

std::string StartChecks::DataFolderProblem(const std::string& folder, const std::string& named) {
    std::error_code ec;
    // The comma drops the result of create_directories and tests ec, which that call sets afresh,
    // so an error left by is_directory does not count.
    if (!fs::is_directory(folder, ec) && (fs::create_directories(folder, ec), ec))
        return named + " cannot be created (" + ec.message() + ")";
    std::string error;
    if (!TakesFiles(folder, error)) return named + " cannot be written (" + error + ")";
    struct statvfs disk {};
    // Widened to 64 bits before multiplying, so the byte count of a large disk does not overflow.
    // If statvfs fails, the write test alone decides.
    if (statvfs(folder.c_str(), &disk) == 0) return SpaceProblem(named, uint64_t(disk.f_bavail) * disk.f_frsize);
    return {};
}

std::string StartChecks::SpaceProblem(const std::string& named, uint64_t freeBytes) {
    if (freeBytes >= kMinFreeBytes) return {};
    return named + " has " + std::to_string(freeBytes / 1024) + " KiB free; the game needs " +
           std::to_string(kMinFreeBytes / 1024) + " KiB to save";
}

std::string StartChecks::Problem(const AppOptions& o) {
    if (auto p = SceneProblem(o.scene); !p.empty()) return p;
    if (auto p = OutputFileProblem("--screenshot", o.screenshot); !p.empty()) return p;
    if (auto p = OutputFileProblem("--dump-state", o.dumpState); !p.empty()) return p;
    std::string folder = engine::DataFolder::Path();
    return DataFolderProblem(folder, o.dataDir.empty() ? "the data folder " + folder : "--data-dir " + o.dataDir);
}

}  // namespace app
