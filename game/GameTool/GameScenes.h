#pragma once

namespace GameTool {

// Registers every subsystem's screen templates (each subsystem's RegisterScreens).
void RegisterGameScreens();
// Registers every scene of the game with the engine's scene manager, and the screens first.
void RegisterGameScenes();

}  // namespace GameTool
