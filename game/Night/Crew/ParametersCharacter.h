#pragma once

namespace Night {

// Trigger names of the crew figure's animation-state machine (content/animators/Character.json).
// The monsters read Win_param and Lose_param for their own machines.
struct ParametersCharacter {
    static constexpr const char* Idle_param = "Idle";
    static constexpr const char* Run_param = "Run";
    static constexpr const char* IdleCarry_param = "Idle_carry";
    static constexpr const char* RunCarry_param = "Run_carry";
    static constexpr const char* Dead_param = "Dead";
    static constexpr const char* Win_param = "Win";
    static constexpr const char* Lose_param = "Lose";
    static constexpr const char* CaughtIdle_param = "Caught_idle";
    static constexpr const char* CaughtRun_param = "Caught_run";
    static constexpr const char* Stunned_param = "Stunned";
    static constexpr const char* DeadBird_param = "DeadBird";
    static constexpr const char* DeadPunch_param = "DeadPunch";
};

}  // namespace Night
