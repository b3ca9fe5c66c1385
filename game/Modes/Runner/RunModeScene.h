#pragma once
#include <functional>

namespace Modes {

// The runner's scene "RunModeScene": its camera, its screens, the flow manager, the level
// manager and the input gate; the templates and the dump section it needs.
class RunModeScene {
public:
    static constexpr const char* kName = "RunModeScene";
    // The connectivity checker of the play scenes (installed by the game's wiring).
    static inline std::function<void()> addConnectivityChecker;

    static void RegisterScreens();
    static void RegisterScene();

private:
    static void Build();
};

}  // namespace Modes
