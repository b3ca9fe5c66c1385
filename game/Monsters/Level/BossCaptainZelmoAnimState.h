#pragma once
#include <array>

namespace Monsters {

// Skeleton animation names of the blood-night captain.
class BossCaptainZelmoAnimState {
public:
    static constexpr std::array<const char*, 4> Idles{"idle1", "idle2", "idle3", "idle4"};
    static constexpr const char* Hit = "hit";
};

}  // namespace Monsters
