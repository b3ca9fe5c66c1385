#pragma once
#include <functional>
#include <optional>
#include <string>

#include "Night/Level/LevelData.h"

namespace Modes {

// The tutorial scene "TutorialScene": a small hand-made room (content/levels/Tutorial/) with the
// player's figure, a key and its delivery point, one task station, one captain and the three
// lesson monsters, all but the figure waiting inactive for their lesson.
class TutorialScene {
public:
    static constexpr const char* kName = "TutorialScene";
    static constexpr const char* kLevelFile = "levels/Tutorial/TutorialScene.json";

    static void RegisterScreens();
    static void RegisterScene();
    // Installs the night objects' view of the tutorial.
    static void InstallNightLink();
    // The room as read and checked: every marker the scene needs on the floor, a station task the
    // game knows, and each lesson's monster within reach of where the player stands when it
    // appears. Problems go to the sink; empty when the room cannot be played.
    static std::optional<Night::LevelData> LoadLevel(engine::ContentReader::ProblemSink sink = {});
    // The same checks on a room already read; false when it cannot be played.
    static bool CheckLevel(const Night::LevelData& level, engine::ContentReader::ProblemSink sink = {});

    // Hooks set by the game's wiring.
    static inline std::function<void()> addConnectivityChecker;

private:
    static void Build();
};

}  // namespace Modes
