#pragma once

namespace Tasks {

// The task popups' screen templates ("Screens/<eUIName>").
void RegisterScreens();
// The task demo scene ("TaskDemoScene").
void RegisterScenes();

}  // namespace Tasks
