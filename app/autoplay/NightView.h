#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/nav/GridMap.h"

namespace engine {
class GridGraph;
}

namespace app::autoplay {

// A blocked rectangle of the floor (a closed door's leaf), in world units.
struct FloorBlock {
    engine::Vector2 min, max;
};

// What a person playing the night can see in one frame: their own figure, the objective's
// places, the monsters inside their light, the free cabinets and the closed doors, the buttons
// the HUD offers, and the path grid of the floor as the level draws it.
struct NightView {
    enum class Goal { Keys, Tasks, Blood, Race };

    bool playing = false;  // a night is running and the player's figure can act
    bool over = false;     // won or lost
    bool won = false;
    Goal goal = Goal::Keys;
    engine::Vector2 player;
    float lightRadius = 3.5f;
    bool carrying = false;    // a key or blood on the way to the ring
    bool hidden = false;      // inside a cabinet
    bool atCabinet = false;   // beside a free cabinet, the HIDE button up
    bool missionOffered = false;  // the USE button of a task station is up
    int atStation = -1;       // the station the player stands at, its index in `goals`' source
    engine::Vector2 ring;     // the delivery point
    std::vector<engine::Vector2> goals;     // where the objective can be advanced next
    std::vector<engine::Vector2> monsters;  // the monsters inside the light
    std::vector<engine::Vector2> cabinets;  // the free cabinets
    std::vector<FloorBlock> closedDoors;
    engine::Ref<engine::GridGraph> grid;

    // Reads the running night; `playing` false when there is none (or the player cannot act).
    static NightView Read();
};

}  // namespace app::autoplay
