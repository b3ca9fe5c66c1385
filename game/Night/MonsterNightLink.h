#pragma once
#include <vector>

#include "Monsters/Level/LevelMonsters.h"

namespace Night {
struct LevelData;

// Installs the monsters' view of the night (Monsters/Base/MonsterNight.h): the crew figures and
// straw dolls as prey, the level's cells, rooms, pipes and doors, and the night controller's
// state, countdown and win rule. Every answer looks up the night's live objects when it is asked,
// so the view never goes stale: the night's classes install it as they are made (the crew
// figures, the dolls, the level and the night controller) and it stays installed.
class MonsterNightLink {
public:
    static void Install();
    // The level template's markers as the stand-alone monsters read them.
    static std::vector<Monsters::MonsterMarker> Markers(const LevelData& level);
};

}  // namespace Night
