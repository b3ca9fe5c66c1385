#pragma once

namespace Modes {

// The challenge chain's screens and its part of the state dump.
class ChallengeScreens {
public:
    static void RegisterScreens();
    // "challenge": whether a chain runs, its modes, the step, the popup's draw and the prize.
    static void RegisterDumpSection();
};

}  // namespace Modes
