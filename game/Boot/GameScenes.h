#pragma once

namespace GameTool {

// Installs the hooks through which the lower layers reach the managers above them, then
// registers every subsystem's screen templates (each subsystem's RegisterScreens).
void RegisterGameScreens();
// Registers every scene of the game with the engine's scene manager, and the screens first.
void RegisterGameScenes();
// Builds the persistent root with the long-lived managers (profile, audio, haptics, remote
// configuration, services, pools, skins, reward effects, cross-promotion, the scene loader and its
// curtain) unless it exists: the start-up scene does, and so do the demo scenes
// started directly with --scene.
void EnsurePersistentRoot();

}  // namespace GameTool
