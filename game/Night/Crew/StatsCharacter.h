#pragma once

namespace Night {

// What the speed-boost skill adds (only plusSpeedMove is read).
struct SkillsPlayer {
    float plusSpeedMove = 3;
    float plusBoxContainer = 0;
};

enum class ELEMENT { CONTROL = 0, AUTO = 1 };

// The crew figures' stats record. The profile does not hold one yet, so the crew reads
// StatsCharacter::Current(), the authored defaults.
struct StatsCharacter {
    int idCharacter = 0;
    ELEMENT element = ELEMENT::CONTROL;
    float speedMove = 8;
    int totalBoxPlayer = 1;
    int totalBoxBot = 1;
    SkillsPlayer skillplayer;

    static const StatsCharacter& Current() {
        static const StatsCharacter stats;
        return stats;
    }
};

}  // namespace Night
