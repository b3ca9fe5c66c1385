#pragma once
#include <string>

namespace engine {

// The persistent data folder: the "data-dir" setting (--data-dir) when given, otherwise
// $XDG_DATA_HOME/<application>/, otherwise ~/.local/share/<application>/.
class DataFolder {
public:
    // The folder name under the user's data home; set once by the program at start.
    static void SetApplicationName(const std::string& name);
    static const std::string& ApplicationName();

    // The folder's path, without a trailing separator. It may not exist yet.
    static std::string Path();
    // Path() + "/" + name.
    static std::string File(const std::string& name);
    // Creates the folder when it is missing; false (logged) when it cannot be created.
    static bool Ensure();

    // Claims the folder for this process, so two instances never write the same keys: an
    // exclusive advisory lock (flock) on the folder itself, held until the process ends (the
    // system drops it on exit or crash). Creates the folder when missing.
    enum class LockResult { Locked, InUse, Failed };
    static LockResult Lock(std::string* error = nullptr);
};

}  // namespace engine
