#pragma once

namespace Monsters {

// Clip names of the monster skeletons that the defeat popup and the runner's chaser play.
struct BossAnimState {
    static constexpr const char* Idle = "idle";
    static constexpr const char* Run = "run";
    static constexpr const char* Attack = "attack";
    static constexpr const char* AttackModeRun = "attack_moderun";
    static constexpr const char* Lose = "lose";
    static constexpr const char* Angry = "angry";
    static constexpr const char* AngryLoop = "angry_loop";
};

}  // namespace Monsters
