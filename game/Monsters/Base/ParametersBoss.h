#pragma once

namespace Monsters {

// Trigger names of every monster's animation-state machine.
struct ParametersBoss {
    static constexpr const char* Idle_param = "Idle";
    static constexpr const char* Idlecarry_param = "Idle_Carry";
    static constexpr const char* Run_param = "Run";
    static constexpr const char* Runcarry_param = "Run_Carry";
    static constexpr const char* Walk_param = "Walk";
    static constexpr const char* AttackSlip_param = "Attack_Slip";
    static constexpr const char* AttackExactly_param = "Attack_Exactly";
    static constexpr const char* Scan_param = "Scan";  // no code sets it: the scan clip plays directly
    static constexpr const char* Win_param = "Win";
    static constexpr const char* Lose_param = "Lose";
    static constexpr const char* Jump_param = "Jump";
};

}  // namespace Monsters
