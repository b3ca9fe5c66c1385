#pragma once
#include <string>
#include <vector>

namespace GameTool {

// What the game code asks of one skeleton file: the animations it plays, the keyframe events it
// listens to and the skins it dresses the figure in. `--check-content` verifies every name.
struct RigNameRequirement {
    std::string skeleton;  // content/skeletons/<skeleton>.json
    std::vector<std::string> animations;
    std::vector<std::string> events;
    std::vector<std::string> skins;
};

// The requirements of every figure the game drives, built from the name tables the code uses.
class RigNameRequirements {
public:
    static std::vector<RigNameRequirement> ForGame();
};

}  // namespace GameTool
