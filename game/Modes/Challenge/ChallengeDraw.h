#pragma once
#include <functional>
#include <vector>

#include "Data/Tables/InfoMap.h"

namespace Modes {

// Which modes a challenge can take, and the draw of one chain. A row takes part when it can be
// played (not coming soon, its scene built) and is not the task night, which never joins a
// chain. The reels show every playable row, the task night included, in table order.
class ChallengeDraw {
public:
    // A mode whose scene is built (the home screen's cards read the same rule).
    using Playable = std::function<bool(GameTool::ModeGameType)>;

    // Table indices of the rows the reels show, in table order.
    static std::vector<int> StripRows(const std::vector<GameTool::InfoMap>& rows, const Playable& playable);
    // Table indices of the rows a chain may draw, in table order.
    static std::vector<int> DrawableRows(const std::vector<GameTool::InfoMap>& rows, const Playable& playable);
    // The chain's length for that many reels: the reels, or fewer when fewer modes can be drawn
    // (logged).
    static int ChainLength(int reels, int drawable);
    // `count` distinct rows taken at random from `pool` (a pool entry leaves it once drawn); fewer
    // when the pool runs out.
    static std::vector<int> Draw(std::vector<int> pool, int count);
    // The playable rule of the live game: not coming soon and its scene is no shell.
    static bool IsPlayable(const GameTool::InfoMap& row, const Playable& playable);
    static Playable LiveScenes();
};

}  // namespace Modes
