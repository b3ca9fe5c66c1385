#pragma once
#include <string>

namespace engine {

// Stand-in for the in-game advertising service (ads placed inside the world). It only records
// its start-up; nothing is shown on the desktop.
class InGameAdsService {
public:
    struct UserData {
        std::string ageSegment = "unknown";
        std::string gender = "unknown";
    };
    static void Initialize(const UserData& user);
    static bool IsInitialized();
};

}  // namespace engine
