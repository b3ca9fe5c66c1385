#pragma once
#include <vector>

namespace Modes {

// The challenge chain in play: its modes (the chain's own copy of the drawn list), the step
// being played and its routing. The state lives in the night controller's statics, which every
// mode scene reads (a won step shows the progress popup instead of the mode's victory popup) and
// the home scene clears.
class ChallengeChain {
public:
    // Starts a chain on a copy of `modes` (night numbers, in play order) at step 0 and routes into
    // its first mode. False, with nothing started, for an empty list.
    static bool Begin(const std::vector<int>& modes);
    static bool IsRunning();
    static int Index();
    static int Length();
    static const std::vector<int>& ModesOf();
    // The night number of the step being played, or -1 outside a chain.
    static int CurrentMode();
    // The step being played is the chain's last.
    static bool IsLastStep();
    // After a won step: the next mode is routed (true), or the chain is over and cleared (false).
    static bool Advance();
    // Ends the chain (a loss, the home screen).
    static void End();
    // Loads the scene of the step being played: its night saved, its play counted, no first-play
    // event and no price (the chain was paid for as a whole).
    static void RouteCurrent();
};

}  // namespace Modes
