/*
 * Filters the mode table in two stages, playable rows and then drawable ones, and picks random
 * entries without repeats. Results are indices into the table passed in, not positions on the
 * reels, so the same table must be used to read them back.
 */
#include "Modes/Challenge/ChallengeDraw.h"

#include <string>

#include "Home/ModeRouting.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Modes {

using GameTool::InfoMap;
using GameTool::ModeGameType;

// An empty Playable accepts each row that isn't coming soon.
bool ChallengeDraw::IsPlayable(const InfoMap& row, const Playable& playable) {
    return !row.isCommingSoon && (!playable || playable(row.modeGameType));
}

ChallengeDraw::Playable ChallengeDraw::LiveScenes() {
    return [](ModeGameType mode) {
        return !GameTool::ModeRouting::IsShellScene(GameTool::ModeRouting::SceneFor(mode, 1));
    };
}

std::vector<int> ChallengeDraw::StripRows(const std::vector<InfoMap>& rows, const Playable& playable) {
    std::vector<int> out;
    for (int i = 0; i < int(rows.size()); ++i)
        if (IsPlayable(rows[i], playable)) out.push_back(i);
    return out;
}

std::vector<int> ChallengeDraw::DrawableRows(const std::vector<InfoMap>& rows, const Playable& playable) {
    std::vector<int> out;
    for (int i : StripRows(rows, playable))
        if (rows[i].modeGameType != ModeGameType::Night2) out.push_back(i);
    return out;
}

int ChallengeDraw::ChainLength(int reels, int drawable) {
    if (reels <= drawable) return reels;
    engine::Log::Warning("ChallengePopup: " + std::to_string(reels) + " reels but only " + std::to_string(drawable) +
                         " modes can be drawn; the chain has " + std::to_string(drawable));
    return drawable;
}

// pool is a copy, so erasing leaves the caller's list alone. From {0, 2, 5} with k = 1, row 2 is
// drawn and {0, 5} remains.
std::vector<int> ChallengeDraw::Draw(std::vector<int> pool, int count) {
    std::vector<int> drawn;
    while (int(drawn.size()) < count && !pool.empty()) {
        // The upper bound must be exclusive for k to be a valid index.
        int k = engine::Random::Range(0, int(pool.size()));
        drawn.push_back(pool[k]);
        pool.erase(pool.begin() + k);
    }
    return drawn;
}

}  // namespace Modes
