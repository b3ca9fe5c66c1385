#pragma once
#include <string>

#include "Data/Profile/LevelPlayInfoData.h"
#include "Data/Types/ModeGameType.h"

namespace GameTool {

// Which scene starts a mode, and the start itself: the saved current night, the first-play
// event, the scene load and the play counter. The mode cards and the challenge chain start modes
// through it.
class ModeRouting {
public:
    // The scene of a mode at its play count: the nights whose rules give their first play to the
    // tutorial (keys, tasks, blood) open it then (while the tutorial scene is only a shell, the
    // night scene), the runner and the
    // red-light race their own scenes, every other night the night scene.
    static std::string SceneFor(ModeGameType mode, int playCount);

    // Starts the mode: CurrentNight := mode (saved), the first-play event "Lv_Start_" + night
    // when `sendFirstPlay` and the night was never played, the scene load behind the curtain,
    // then the play count + 1 (saved before the new scene starts).
    static void Start(ModeGameType mode, LevelPlayInfoData& data, bool sendFirstPlay);
    // The start's scene part alone, for a start whose night and play were already recorded (a paid
    // start records them with its price): the first-play event when `playCountBefore` is 0 or
    // less and `sendFirstPlay`, then the scene load.
    static void Load(ModeGameType mode, int playCountBefore, bool sendFirstPlay);

    // A registered scene that is only a camera so far (its mode is not built yet).
    static bool IsShellScene(const std::string& name);
};

}  // namespace GameTool
