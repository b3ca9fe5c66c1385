#pragma once
#include <functional>

namespace Modes {

// The red-light race's scene "RedGreenLightModeScene": its camera, its screens, the manager,
// the level with its field; the templates and the dump section it needs.
class RedGreenLightModeScene {
public:
    static constexpr const char* kName = "RedGreenLightModeScene";
    // The connectivity checker of the play scenes (installed by the game's wiring).
    static inline std::function<void()> addConnectivityChecker;

    static void RegisterScreens();
    static void RegisterScene();

private:
    static void Build();
};

}  // namespace Modes
