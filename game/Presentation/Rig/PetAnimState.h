#pragma once

namespace GameTool {

// Animation names of the pet skeletons.
class PetAnimState {
public:
    static constexpr const char* Idle = "idle";
    static constexpr const char* IdleSad = "idle_sad";
    static constexpr const char* IdleSmile = "idle_smile";
    static constexpr const char* Run = "run";
    static constexpr const char* RunSmile = "run_smile";
    static constexpr const char* Scare = "scare";
};

}  // namespace GameTool
