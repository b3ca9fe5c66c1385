/*
 * Turns a mode and its play count into a scene and loads it. Start is the full path for a play
 * that needs no payment: it sets the current night, loads, then counts the play. Load only tracks
 * and loads, for callers that have already saved the night and the count. Both expect the count
 * from before this play.
 */
#include "Home/ModeRouting.h"

#include <algorithm>
#include <iterator>

#include "Data/Profile/GameData.h"
#include "Data/Rules/NightRules.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "GameTool/Scenes/ShellScenes.h"
#include "Services/Analytics/TrackingManager.h"
#include "engine/core/Log.h"

namespace GameTool {

namespace {
// Load compares the result of SceneFor with these names to pick the loader call, so a new scene
// needs a case in both.
constexpr const char* kNightScene = "GamePlayMenu";
constexpr const char* kTutorialScene = "TutorialScene";
constexpr const char* kRunnerScene = "RunModeScene";
constexpr const char* kRedLightScene = "RedGreenLightModeScene";

// A night of the night scene whose first play belongs to the tutorial.
bool TutorialFirst(ModeGameType mode) {
    // A mode that maps to no night kind has no tutorial.
    std::optional<NightKind> kind = NightRules::KindOfMode(mode);
    return kind && NightRules::For(*kind).tutorialOnFirstPlay;
}
}  // namespace

bool ModeRouting::IsShellScene(const std::string& name) {
    return ShellScenes::Contains(name);
}

std::string ModeRouting::SceneFor(ModeGameType mode, int playCount) {
    // The tutorial plays the same night with a guide on its first play (the night itself while
    // the tutorial scene is only a shell).
    if (TutorialFirst(mode)) return playCount <= 0 && !IsShellScene(kTutorialScene) ? kTutorialScene : kNightScene;
    switch (mode) {
        case ModeGameType::Night5: return kRunnerScene;
        case ModeGameType::Night6: return kRedLightScene;
        default: return kNightScene;
    }
}

void ModeRouting::Start(ModeGameType mode, LevelPlayInfoData& data, bool sendFirstPlay) {
    int night = GameData::IndexOfModeGameType(mode);
    if (!GameData::IsInstanceValid()) {
        engine::Log::Error("ModeRouting: no profile; night " + std::to_string(night) + " does not start");
        return;
    }
    auto profile = GameData::Instance();
    profile->SetCurrentNight(night);
    // Load must see the count before the increment: raised first, a first play would arrive as 1
    // and skip the tutorial and its tracking.
    Load(mode, data.playCount, sendFirstPlay);
    data.playCount += 1;
    profile->SetLevelPlayInfoData(data);
}

void ModeRouting::Load(ModeGameType mode, int playCountBefore, bool sendFirstPlay) {
    int night = GameData::IndexOfModeGameType(mode);
    std::string scene = SceneFor(mode, playCountBefore);
    // On a first play of a tutorial night, SceneFor picks the night scene only when the tutorial
    // is a shell.
    if (scene == kNightScene && playCountBefore <= 0 && TutorialFirst(mode))
        engine::Log::Info("ModeRouting: the tutorial scene is not built yet; night " + std::to_string(night) +
                          " starts in the night scene");
    if (sendFirstPlay && playCountBefore <= 0 && Tollvar::Analytics::TrackingManager::IsInstanceValid())
        Tollvar::Analytics::TrackingManager::Instance()->TrackLevelFirstPlay(night);
    if (SceneLoadManager::IsInstanceValid()) {
        auto loader = SceneLoadManager::Instance();
        if (scene == kTutorialScene)
            loader->LoadSceneTutorial();
        else if (scene == kRunnerScene)
            loader->LoadSceneRunMode();
        else if (scene == kRedLightScene)
            loader->LoadSceneRedGreenLight();
        else
            loader->LoadSceneGamePlay();
    } else {
        engine::Log::Error("ModeRouting: no scene loader; " + scene + " does not load");
    }
}

}  // namespace GameTool
