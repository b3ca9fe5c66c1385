#pragma once

namespace GameTool {

// Tags the framework names; gameplay uses further tags by literal.
class TagName {
public:
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Player = "Player";
    static constexpr const char* Obstacle = "Obstacle";
};

}  // namespace GameTool
