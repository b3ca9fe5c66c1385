#pragma once
#include <functional>

namespace Tollvar::FirebaseService {

// The start of the remote services: the platform's dependency check, run once, with the actions
// that wait for it.
class FirebaseInstance {
public:
    // Runs onSuccess at once when the platform is ready; otherwise queues it and starts the check
    // unless one is running. The queued actions run when the check ends, whatever its outcome.
    static void CheckAndTryInit(std::function<void()> onSuccess);
    static bool HasInstance();
};

}  // namespace Tollvar::FirebaseService
