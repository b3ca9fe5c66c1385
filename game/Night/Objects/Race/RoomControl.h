#pragma once
#include <vector>

#include "Night/Objects/DoorObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace Night {

// A numbered room of the race night (0 the start, then one per checkpoint): its free positions
// are where the bots and monsters head, its door is the way on toward the finish, and it
// scatters its coins when the level is shown.
class RoomControl : public engine::Behaviour {
public:
    int idRoom = 0;
    std::vector<engine::Vector3> listPosFree;  // the room's free standing positions (from the level)
    std::vector<engine::Vector3> listPosCoin;  // where its coins were placed
    engine::Ref<DoorObject> doorRoom;  // the door on the way out toward the finish; none in the finish's room
    int totalCoinRoom = 0;
    float coinSpacing = 2;  // coins lie at least this far apart
    int coinsPlaced = 0;

    // A random free position of the room; the room's own position when it has none.
    virtual engine::Vector3 GetPosRoom() const;
    // Draws up to totalCoinRoom coin positions at least coinSpacing apart. The drawing is bounded:
    // positions that do not fit are logged and left out. Returns how many were drawn.
    int GetPosInstanceCoin();
    bool IsCheckPosInstanceCoin(engine::Vector3 p) const;
    void InstanceCoin();

protected:
    void Start() override;
};

}  // namespace Night
