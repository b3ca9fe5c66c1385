#pragma once
#include "engine/core/GameObject.h"

namespace Night {

// The one rule of the objective arrows (keys, stations, machines): shown only while the player
// plays a crew figure, hidden after a victory or a loss, shown at 30 s or less on the countdown
// and hidden above it.
class ObjectiveArrow {
public:
    // Applies the rule to `waypoint`; `canShow` false keeps a hidden arrow hidden (a done machine).
    static void Apply(const engine::Ref<engine::GameObject>& waypoint, bool canShow = true);
    // The night controller exists and the night is neither won nor lost.
    static bool NightRunning();
    static void Show(const engine::Ref<engine::GameObject>& waypoint, bool show);
    static bool Shown(const engine::Ref<engine::GameObject>& waypoint);
};

}  // namespace Night
