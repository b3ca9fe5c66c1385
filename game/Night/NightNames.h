#pragma once
#include <string>
#include <vector>

namespace Night {

// The crew-mates' names for a night, drawn in one step: the remote list without empty and
// repeated names, shuffled, the first `count` taken, and padded with generated names ("Crew 7")
// when the list is short, so every crew-mate has a distinct name.
class NightNames {
public:
    static std::vector<std::string> Draw(const std::vector<std::string>& remote, int count);
};

}  // namespace Night
