#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace Night {

// A numbered room of the race night: its free positions are where the bots and monsters head.
class RoomControl : public engine::Behaviour {
public:
    int idRoom = 0;
    std::vector<engine::Vector3> listPosFree;

    // A random free position of the room; the room's own position when it has none.
    virtual engine::Vector3 GetPosRoom() const;
};

}  // namespace Night
