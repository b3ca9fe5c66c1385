/*
 * Turns a saved night number into its lesson record and its music; numbers out of range give null
 * and the default track.
 */
#include "Modes/Tutorial/TutorialRules.h"

#include <array>

namespace Modes {

const TutorialRules* TutorialRules::ForNight(int currentNight) {
    using GameTool::NightKind;
    // The position is the night number, counted from 0, so the order matters. Static storage keeps
    // the returned pointers valid.
    static const std::array<TutorialRules, 3> lessons{{{Lesson::Keys, NightKind::Keys, "keys"},
                                                       {Lesson::Task, NightKind::Tasks, "task"},
                                                       {Lesson::BloodHunt, NightKind::Blood, "blood"}}};
    if (currentNight < 0 || currentNight >= int(lessons.size())) return nullptr;
    return &lessons[size_t(currentNight)];
}

GameTool::eMusicName TutorialRules::MusicForNight(int currentNight) {
    using GameTool::eMusicName;
    // Relies on the order of eMusicName: night 1 gives value 4, night 5 value 8.
    if (currentNight >= 1 && currentNight <= 5) return static_cast<eMusicName>(currentNight + 3);
    return eMusicName::BgGameplayMode1;
}

}  // namespace Modes
