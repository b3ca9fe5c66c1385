/*
 * Works out where the game's saved data lives, creates that folder and claims it for this process.
 * The path is computed anew on each call from the settings, the environment and the application
 * name, so the name must be set before the first use or later calls will point elsewhere.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileIO.h"

namespace engine {
namespace {
std::string& AppName() {
    static std::string name = "game";
    return name;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Keeps a lone "/" so that the root stays a valid path; "/data//" becomes "/data".
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

void DataFolder::SetApplicationName(const std::string& name) {
    if (!name.empty()) AppName() = name;
}

const std::string& DataFolder::ApplicationName() { return AppName(); }

std::string DataFolder::Path() {
    // The setting names the folder itself, so the application name is not appended.
    if (std::string dir = Application::Setting("data-dir"); !dir.empty()) return WithoutTrailingSlash(dir);
    // XDG: a relative XDG_DATA_HOME is invalid and ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return WithoutTrailingSlash(xdg) + "/" + AppName();
    if (std::string home = Env("HOME"); !home.empty())
        return WithoutTrailingSlash(home) + "/.local/share/" + AppName();
    // With no usable home the folder is relative to the working directory, for example
    // "game-data".
    return AppName() + "-data";
}

std::string DataFolder::File(const std::string& name) { return Path() + "/" + name; }

bool DataFolder::Ensure() {
    std::string error;
    if (FileIO::CreateFolders(Path(), &error)) return true;
    Log::Error("Data folder: " + error);
    return false;
}

DataFolder::LockResult DataFolder::Lock(std::string* error) {
    // Folder path -> the open lock file; kept open for the life of the process.
    static std::map<std::string, int> held;
    std::string folder = Path();
    // A flock belongs to one opening of the folder, so opening it again here would collide with
    // our own lock and report InUse.
    if (held.count(folder)) return LockResult::Locked;
    std::string reason;
    if (!FileIO::CreateFolders(folder, &reason)) {
        if (error) *error = reason;
        return LockResult::Failed;
    }
    // The lock is on the folder itself, so no extra file appears among the saved ones.
    const std::string& path = folder;
    // O_CLOEXEC keeps programs started by this process from inheriting the descriptor and holding
    // the lock after it ends.
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
        return LockResult::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may change it.
        bool busy = errno == EWOULDBLOCK;
        if (error) *error = busy ? "in use by another instance" : "cannot lock " + path + ": " + std::strerror(errno);
        ::close(fd);
        return busy ? LockResult::InUse : LockResult::Failed;
    }
    // The descriptor is deliberately left open, since closing it would release the lock.
    held[folder] = fd;
    return LockResult::Locked;
}

}  // namespace engine
