#pragma once
#include "ScriptRunner.h"

namespace app {

// The commands of an automation script that act on the running game:
// `key NAME down|up|tap`, `axis X Y`, `pointer down|move|up X Y` (canvas units), `screenshot FILE`,
// `dump FILE`, `click NAME` (a button by name or path, see engine::UiAutomation::Click; allow a frame
// or two with `wait` before reading what the click did).
class ScriptCommands {
public:
    static void Install(ScriptRunner& runner);
};

}  // namespace app
