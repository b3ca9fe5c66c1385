#pragma once
#include <vector>

#include "app/autoplay/NightView.h"
#include "engine/core/Vector2.h"

namespace engine {
class GridGraph;
}

namespace app::autoplay {

// Routes over the level's path grid the way a wary player walks: around walls and closed doors,
// wide of the monsters last seen, and off the spots where the figure got stuck.
class RoutePlanner {
public:
    // The floor as it stands this frame. `threats` are where monsters were seen; `avoid` are
    // nodes to keep off for a while (where the figure could not get through).
    void Prepare(const engine::GridGraph& grid, const std::vector<FloorBlock>& closedDoors,
                 const std::vector<engine::Vector2>& threats, const std::vector<engine::Vector2>& avoid);
    // The cheapest way from `from` to any of `goals`: the node centres to walk through (the last
    // one is the goal itself). False when no goal can be reached.
    bool Route(engine::Vector2 from, const std::vector<engine::Vector2>& goals, std::vector<engine::Vector2>& path);
    // The cheapest way to a node at least `distance` from every threat.
    bool Escape(engine::Vector2 from, const std::vector<engine::Vector2>& threats, float distance,
                std::vector<engine::Vector2>& path);
    // Whether the straight walk from `a` to `b` stays on open floor.
    bool Clear(engine::Vector2 a, engine::Vector2 b) const;

private:
    int Node(engine::Vector2 at) const;
    int NearestOpen(engine::Vector2 at) const;
    void Spread(int start);
    void Trace(int end, std::vector<engine::Vector2>& path) const;

    const engine::GridGraph* grid_ = nullptr;
    int width_ = 0, depth_ = 0;
    std::vector<float> cost_;  // extra cost of entering each node; negative: blocked
    std::vector<float> dist_;
    std::vector<int> from_;
};

}  // namespace app::autoplay
