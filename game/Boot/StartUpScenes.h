#pragma once

namespace GameTool {

// The start-up scene "SplashScene", the home scene "HomeScene" and the shells of the scene
// loader's other scenes, with the templates they use (the curtain, the cross-promotion screen).
// "GamePlayMenu", the night scene, is registered by the night code.
class StartUpScenes {
public:
    static void Register();
    // The connectivity checker and its no-internet popup, on a canvas of their own above the
    // scene's screens: the home scene and the night carry them.
    static void AddConnectivityChecker();

private:
    static void BuildSplashScene();
    static void BuildHomeScene();
};

}  // namespace GameTool
