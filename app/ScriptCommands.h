#pragma once
#include "ScriptRunner.h"

namespace app {

// The commands of an automation script that act on the running game:
// - `key NAME down|up|tap` (an unknown name lists the valid ones);
// - `axis X Y`: both joystick axes, -1..1 (0 0 gives the keys back);
// - `pointer down|move|up X Y`: the pointer in canvas units of the 1080 x 1920 reference, origin at
//   the bottom-left corner, y up (540 960 is the middle of the screen). A move or up right after a
//   down waits for the frame after the press, so the press lands where it was made and the move
//   is seen as a move;
// - `click NAME`: a button by name or path A/B/C (see engine::UiAutomation), clicked through the
//   event system at its centre as a real pointer would; a covered button fails the line. Waits for
//   the first frame, when the screens have their layout; allow a frame or two with `wait` before
//   reading what the click did;
// - `network on|off`: the device's reachability from now on (overrides --offline);
// - `screenshot FILE`, `dump FILE`.
// Every number must be finite; a word too many fails the line.
class ScriptCommands {
public:
    static void Install(ScriptRunner& runner);
};

}  // namespace app
