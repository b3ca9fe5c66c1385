/*
 * Turns the remote list into exactly the asked number of distinct names; the set of names already
 * met serves both the filtering and the padding.
 */
#include "Night/NightNames.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Night {

std::vector<std::string> NightNames::Draw(const std::vector<std::string>& remote, int count) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const std::string& name : remote)
        if (!name.empty() && seen.insert(name).second) names.push_back(name);
    std::shuffle(names.begin(), names.end(), engine::Random::Generator());
    if (int(names.size()) > count) names.resize(size_t(std::max(count, 0)));
    if (int(names.size()) < count)
        engine::Log::Warning("GamePlayMenu: the remote name list has " + std::to_string(names.size()) +
                             " distinct names for " + std::to_string(count) + " crew; adding generated names");
    // The number moves on when a name is taken: with "Crew 1" alone in the remote list and a count
    // of 2, n = 1 is refused and "Crew 2" is added.
    for (int n = 1; int(names.size()) < count; ++n) {
        std::string name = "Crew " + std::to_string(n);
        if (seen.insert(name).second) names.push_back(name);
    }
    return names;
}

}  // namespace Night
