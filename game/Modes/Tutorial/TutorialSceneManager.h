#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "Data/Types/MissionIngameName.h"
#include "GameTool/Screens/SingleJoystick.h"
#include "GameTool/SingletonComponent.h"
#include "Modes/Tutorial/TutorialLineEffect.h"
#include "Modes/Tutorial/TutorialRules.h"
#include "Monsters/Hunters/BossKrondoBront.h"
#include "Monsters/Hunters/BossQuilloBird.h"
#include "Monsters/Hunters/BossSivvy.h"
#include "Monsters/Level/BossCaptainZelmo.h"
#include "Night/Crew/CharacterControl.h"
#include "Night/Objects/MissionInGameController.h"
#include "Night/Objects/Pickups/KeyLevel.h"
#include "Night/Objects/Pickups/TargetKeyLevel.h"

namespace Modes {

// The tutorial scene's manager: it plays the lesson of the night being started (keys, a task or
// the blood hunt) with the night's own figure, key, delivery point, task station, captain and
// monsters, then loads the night itself. Its presence is what the night's objects ask for when
// they call into the tutorial.
class TutorialSceneManager : public GameTool::SingletonComponent<TutorialSceneManager> {
public:
    engine::Ref<Night::CharacterControl> characterControl;
    engine::Ref<GameTool::SingleJoystick> joyStick;
    engine::Ref<Night::KeyLevel> keyLevel;
    engine::Ref<Night::TargetKeyLevel> targetKeyLevel;
    engine::Ref<Monsters::BossQuilloBird> bossQuilloBird;
    GameTool::MissionIngameName missionIngameName = GameTool::MissionIngameName::ReplaceWaterJug;
    engine::Ref<Night::MissionInGameController> missionIngameControl;
    GameTool::MissionIngameName activeMission = GameTool::MissionIngameName::None;
    engine::Ref<Monsters::BossSivvy> bossSivvy;
    int currentValueMachine = 0;
    int totalValueMachine = 2;
    engine::Ref<Monsters::BossCaptainZelmo> bossCaptainZelmo;
    engine::Ref<Monsters::BossKrondoBront> bossKrondoBront;
    int currentValueBlood = 5;
    int totalValueBlood = 6;
    engine::Ref<TutorialLineEffect> guideLine;  // from the player's start to the lesson's objective

    // Called by the night's objects and the HUD.
    void CollectBlood();
    void TouchMachine();
    void ShowMission();
    void SetJoyStick(engine::Ref<GameTool::SingleJoystick> stick);
    void UpdateTargetKeyLevel(int index);
    void DelayCheckCompleteMission();
    void CompleteTutorial();

    // The pictures of the first item set (n): the key lesson fetches the last one.
    static int PictureCount();
    // The lesson being played (null for a night without one).
    const TutorialRules* Lesson() const { return rules_; }
    // The lesson's step (1-based; 0 before the first), and whether the lesson is complete.
    int Step() const { return step_; }
    bool Completed() const { return completed_; }
    // The pieces of the delivery point's picture shown so far.
    int PiecesShown() const;
    nlohmann::ordered_json DumpEntry() const;

    // The "tutorial" section of the state dump.
    static void RegisterDumpSection();

protected:
    void Start() override;

private:
    engine::Routine DelayTimeShowTutorial1();
    engine::Routine DelayTimeShowTutorial2();
    engine::Routine DelayTimeShowTutorialMode3New();
    engine::Routine WaitCheckCompletedMission();
    engine::Routine DelayShowCompleteTutorial();
    engine::Routine DelayLoadSceneGameplay();
    void StartLesson();
    void PointGuideLine(const engine::Behaviour* objective);
    void PlayMusic();
    // Lesson helpers: the bubble call of the lesson, the guide, the camera and the stick.
    void Bubble(int id);
    void Guide(bool on, bool talk);
    void CameraTo(engine::Transform* target);
    void ShowJoystick(bool shown);
    // The lesson's monster appears beside the standing player.
    void Appear(const engine::Ref<Monsters::BossManager>& monster);
    bool PlayerDead() const { return characterControl != nullptr && characterControl->isDead; }

    const TutorialRules* rules_ = nullptr;
    int step_ = 0;
    bool completed_ = false;
};

}  // namespace Modes
