#pragma once
#include <optional>
#include <string>

namespace engine {

// Stand-in for the phone's package manager: the launch intent of an installed application.
// Nothing is installed on the desktop; tests may mark packages installed or make the query fail.
class PackageManager {
public:
    struct LaunchIntent {
        std::string package;
    };
    // The intent, or none when the package is not installed. Sets `error` when the query fails.
    static std::optional<LaunchIntent> GetLaunchIntentForPackage(const std::string& package, std::string* error);

    static void SetInstalled(const std::string& package, bool installed);
    static void SetScriptedError(const std::string& error);
};

}  // namespace engine
