#pragma once

namespace GameTool::Home {

// The screen templates of the home subsystem.
void RegisterScreens();

}  // namespace GameTool::Home
