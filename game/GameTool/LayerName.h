#pragma once

namespace GameTool {

// Layers the framework names; gameplay uses further layers by literal.
class LayerName {
public:
    static constexpr const char* Default = "Default";
    static constexpr const char* UI = "UI";
    static constexpr const char* Character = "Character";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Obstacle = "Obstacle";
    static constexpr const char* Attack = "Attack";
};

}  // namespace GameTool
