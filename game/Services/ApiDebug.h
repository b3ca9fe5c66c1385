#pragma once
#include <string_view>

namespace Tollvar::FirebaseService {

// Debug lines of the services: "Tag Tollvar log <message>".
class ApiDebug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

}  // namespace Tollvar::FirebaseService
