#pragma once
#include "Data/Rules/NightKind.h"
#include "GameTool/Audio/eMusicName.h"

namespace Modes {

// The tutorial's rules record: the lesson each of the first three nights teaches, looked up once
// when the scene starts and handed to its manager and HUD.
struct TutorialRules {
    enum class Lesson { Keys, Task, BloodHunt };

    Lesson lesson = Lesson::Keys;
    // The night whose objects the lesson plays with.
    GameTool::NightKind night = GameTool::NightKind::Keys;
    // The lesson's name in the state dump.
    const char* name = "keys";

    // The lesson of a saved CurrentNight; null for the nights without one.
    static const TutorialRules* ForNight(int currentNight);
    // Nights 1 to 5 play their own gameplay music, every other night the first.
    static GameTool::eMusicName MusicForNight(int currentNight);
};

}  // namespace Modes
