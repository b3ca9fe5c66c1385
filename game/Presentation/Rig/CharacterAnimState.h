/*
 * Keeps the animation names in one place as compile-time strings. They are looked up by text, so
 * each must match the name in the skeleton's data exactly, and a change here needs the same change
 * there.
 */
#pragma once
#include <array>

namespace GameTool {

// Animation names of the crew figure's skeleton (players, bots, runner and red-light walkers,
// preview figures). Arrays are picked from at random (Utils::GetRandom) or by a fixed element.
class CharacterAnimState {
public:
    static constexpr const char* Idle = "idle";
    static constexpr const char* Die = "die";
    static constexpr const char* Hit = "hit";
    static constexpr const char* Attack = "attack";
    // Array indices start at 0 while the names count from 1: Run[0] is "run" and Run[1] is "run2".
    static constexpr std::array<const char*, 3> Run = {"run", "run2", "run3"};
    static constexpr std::array<const char*, 2> RunClawkit = {"run_clawkit", "run_clawkit2"};
    static constexpr std::array<const char*, 2> RunItem = {"run_item", "run_item2"};
    static constexpr const char* Walk = "walk";
    // The stated size has to match the list: a larger size would leave null pointers at the end
    // for a random pick to hit. Dance[0] is "dance_1".
    static constexpr std::array<const char*, 6> Dance = {"dance_1", "dance_2", "dance_3",
                                                         "dance_4", "dance_5", "dance_6"};
    static constexpr const char* JumpUp = "jump_up";
    static constexpr const char* JumpDown = "jump_down";
    // A separate animation from "jump_up", although the names differ only in the last digit.
    static constexpr const char* JumpUpParkure = "jump_up1";
    static constexpr const char* JumpDownParkure = "jump_down1";
    static constexpr const char* SlideIn = "slide_in";
    static constexpr const char* SlideLoop = "slide_loop";
    static constexpr const char* SlideOut = "slide_out";
    static constexpr const char* Caught = "caught";
    static constexpr const char* Fall = "fall1";
    static constexpr const char* DieWobbo = "die_wobbo";
    static constexpr const char* DieTessla = "die_tessla";
    static constexpr std::array<const char*, 7> Pose = {"pose1", "pose2", "pose3", "pose4",
                                                        "pose5", "pose6", "pose7"};
    static constexpr const char* Lose = "lose";
    static constexpr const char* DieBird = "die_bird";
    static constexpr const char* DieKrondo = "die_krondo";
};

}  // namespace GameTool
