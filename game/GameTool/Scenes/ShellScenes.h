#pragma once
#include <algorithm>
#include <iterator>
#include <string>

namespace GameTool {

// The scenes the loader can reach that are still shells: registered, with a camera and nothing
// else yet. The mode routing keeps players out of them; the start-up code registers them.
class ShellScenes {
public:
    static constexpr const char* kNames[] = {"WaitingRoom", "GameBattle"};

    static bool Contains(const std::string& name) {
        return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
    }
};

}  // namespace GameTool
