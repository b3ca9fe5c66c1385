/*
 * Runs the platform's dependency check at most once at a time and holds callers' actions until it
 * ends. The state is one function-local static, rebuilt by the engine reset hook. Once a check
 * reports "Available", later callers run at once and nothing is queued.
 */
#include "Services/FirebaseInstance.h"

#include <string>
#include <vector>

#include "Services/ApiDebug.h"
#include "engine/core/Application.h"
#include "engine/services/RemoteConfigService.h"

namespace Tollvar::FirebaseService {
namespace {
struct InitState {
    bool sInstance = false;
    bool sIsInitializing = false;
    std::vector<std::function<void()>> EventOnInitSuccess;
};

InitState& S() {
    static InitState state;
    // A reset engine drops the pending check with the main-thread queue; start clean.
    static int resetHook = engine::Application::AddResetHook([] { state = InitState(); });
    (void)resetHook;
    return state;
}

void RunQueued() {
    // The list is moved out first, so an action that queues another one does not change the vector
    // being walked; clear() then gives the moved-from vector a known empty state.
    auto actions = std::move(S().EventOnInitSuccess);
    S().EventOnInitSuccess.clear();
    for (auto& action : actions)
        if (action) action();
}
}  // namespace

void FirebaseInstance::CheckAndTryInit(std::function<void()> onSuccess) {
    auto& s = S();
    if (s.sInstance) {
        if (onSuccess) onSuccess();
        return;
    }
    s.EventOnInitSuccess.push_back(std::move(onSuccess));
    if (s.sIsInitializing) return;
    s.sIsInitializing = true;
    engine::RemoteConfigService::CheckAndFixDependencies([](const std::string& status) {
        auto& state = S();
        if (status != "Available") {
            ApiDebug::LogError("Could not resolve all Firebase dependencies: " + status);
            RunQueued();
        } else {
            state.sInstance = true;
            RunQueued();
            ApiDebug::Log("Firebase Available!");
        }
        // After a failure sInstance is still false, so with this flag cleared the next call starts
        // a new check.
        state.sIsInitializing = false;
    });
}

bool FirebaseInstance::HasInstance() { return S().sInstance; }

}  // namespace Tollvar::FirebaseService
