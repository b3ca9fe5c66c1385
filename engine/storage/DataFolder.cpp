#include "engine/storage/DataFolder.h"

#include <cstdlib>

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
    if (std::string dir = Application::Setting("data-dir"); !dir.empty()) return WithoutTrailingSlash(dir);
    // XDG: a relative XDG_DATA_HOME is invalid and ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return WithoutTrailingSlash(xdg) + "/" + AppName();
    if (std::string home = Env("HOME"); !home.empty())
        return WithoutTrailingSlash(home) + "/.local/share/" + AppName();
    return AppName() + "-data";
}

std::string DataFolder::File(const std::string& name) { return Path() + "/" + name; }

bool DataFolder::Ensure() {
    std::string error;
    if (FileIO::CreateFolders(Path(), &error)) return true;
    Log::Error("Data folder: " + error);
    return false;
}

}  // namespace engine
