#pragma once

namespace GameTool {

// Registers the screen templates of the game framework (the demo menu and popup, the toast).
// Each subsystem has one such function; RegisterGameScenes calls them all.
void RegisterScreens();

}  // namespace GameTool
