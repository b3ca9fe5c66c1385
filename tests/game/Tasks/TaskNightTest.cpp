/*
 * Plays tasks inside a whole loaded night: a station is given a task, the mission button opens its
 * popup, pointer commands solve it, and the result is read from the station and the "night" part
 * of the state dump. The helpers depend on their order: StartTaskNight loads the scene whose
 * objects EnterStation edits, and EnterStation shows the button that PressMissionButton taps. A
 * separate test checks that missions 1 to 19 lead to a popup with a table row and a template.
 */
#include <functional>

#include "GameTool/Screens/CanvasPrefTable.h"
#include "Boot/GameScenes.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "engine/services/ads/AdScript.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/MissionInGameController.h"
#include "Tasks/Memory/CameraTaskPopup.h"
#include "Tasks/Levers/EmptyGarbageTaskPopup.h"
#include "Tasks/Wires/WireManager.h"
#include "TaskTest.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "game/GameTool/SaveFixture.h"

using namespace engine;
using GameTool::eUIName;
using GameTool::MissionIngameName;
using Night::GameController;

namespace {

// The task night headless: the player at a station presses the mission button and performs
// that station's task with pointer commands.
class TaskNightTest : public SaveFixture, public TaskPointer {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // A static outlives the test, so it is registered here before StartTaskNight overwrites
        // it.
        settings.KeepValue(GameController::previousMapMode2);
    }
    void StartTaskNight() {
        settings.AdMode(TestSettings::kAdsNoFill);  // as a headless run: no ad covers the night
        // The save entry and the map mode are written before LoadScene, so the night starts with
        // them in place.
        WritePlain(GameTool::eData::CurrentNight, R"({"value":1})");
        GameController::previousMapMode2 = 1;
        GameTool::RegisterGameScenes();
        ASSERT_TRUE(SceneManager::LoadScene("GamePlayMenu"));
        Frames(90);
        // The crew-mates work stations too: sent off, so only the player's task counts here.
        for (auto& figure : Night::LevelController::Instance()->listCharacter)
            if (figure != nullptr && !figure->IsPlayer()) figure->GetGameObject()->SetActive(false);
        Frames(1);
    }
    // The player steps into the first station, given this task; its mission button shows.
    Ref<Night::MissionInGameController> EnterStation(MissionIngameName mission) {
        auto level = Night::LevelController::Instance();
        // EXPECT rather than ASSERT: gtest's ASSERT macros return no value, so they cannot stand
        // in a function that returns the station.
        EXPECT_FALSE(level->listMissionIngame.empty());
        level->listMissionIngame[0].mission = int(mission);
        auto station = level->listMissionIngame[0].station;
        EXPECT_TRUE(station != nullptr);
        // Another station holding this task swaps with the first, so one completion counts once.
        for (auto& other : level->listMissionIngame)
            if (other.station != nullptr && other.station != station && other.station->missionIngameName == mission)
                other.station->missionIngameName = station->missionIngameName;
        // Comes after the swap, which still needs the station's old task. If this station held
        // Camera and another held Wiring, asking for Wiring leaves Camera at the other one.
        station->missionIngameName = mission;
        // Set directly instead of walking the player to the station; the controller and the
        // station must name the same task.
        GameController::Instance()->activeMission = mission;
        Night::GamePlayMenu::Instance()->SetActiveMissionButton(true);
        Frames(2);
        return station;
    }
    void PressMissionButton() {
        auto button = Night::GamePlayMenu::Instance()->missionButton;
        Tap(At(button));
        Frames(30);  // the popup opens
    }
    // Each call builds a new dump, so a value must be read again after the task. The namespace of
    // the same name stays reachable, since lookup before `::` ignores functions.
    static nlohmann::ordered_json Night() { return StateDump::Build()["night"]; }
};

}  // namespace

TEST_F(TaskNightTest, EveryTaskOfTheNightHasItsPopup) {
    GameTool::RegisterGameScenes();
    auto table = GameTool::CanvasPrefTable::Load();
    // Finds a popup's row by the enum's name as text, null when there is none. The pointer leads
    // into `table`, which must outlive it.
    auto row = [&](eUIName name) -> const GameTool::SettingUI* {
        for (auto& r : table.Serializers)
            if (r.key == EnumName(name)) return &r.settingUI;
        return nullptr;
    };
    // The upper bound is written by hand and has to grow with the missions.
    for (int m = 1; m <= 19; ++m) {
        auto mission = static_cast<MissionIngameName>(m);
        eUIName popup = GameController::MissionPopup(mission);
        ASSERT_NE(popup, eUIName::None) << EnumName(mission);
        const GameTool::SettingUI* setting = row(popup);
        ASSERT_TRUE(setting != nullptr) << EnumName(popup) << " has no screens.json row";
        EXPECT_EQ(setting->uiType, GameTool::eUIType::Popup);
        EXPECT_TRUE(Templates::Has(setting->baseUI)) << setting->baseUI;
    }
    EXPECT_EQ(GameController::MissionPopup(MissionIngameName::None), eUIName::None);
}

TEST_F(TaskNightTest, AStationsTaskPerformedWithThePointerCompletesItAndCountsOnce) {
    struct Case {
        MissionIngameName mission;
        eUIName popup;
        // Captures nothing and looks its popup up when run, since the popup is not open yet when
        // the table is built.
        std::function<void()> perform;
    };
    const Case cases[] = {
        {MissionIngameName::Camera, eUIName::CameraTaskPopup,
         [] {
             // The outer loop gives the order 1 to 9 and the inner one finds the button with that
             // id, wherever it lies in the list.
             auto grid = Tasks::CameraTaskPopup::Instance();
             for (int n = 1; n <= 9; ++n)
                 for (auto& b : grid->listBtn)
                     if (b->id == n) TaskPointer::Tap(TaskPointer::At(b));
         }},
        {MissionIngameName::Wiring, eUIName::WiringTask,
         [] {
             auto wires = Tasks::WireManager::Instance();
             for (const char* name : {"Red", "Blue", "Yellow", "Green"}) {
                 // One pass over the ends fills both points: the object named Socket gives `to`,
                 // the wire's other end gives `from`.
                 Vector2 from, to;
                 for (auto& end : wires->ends)
                     if (end->Parent()->Name() == name)
                         (end->GetGameObject()->Name() == "Socket" ? to : from) = TaskPointer::At(end);
                 TaskPointer::Drag(from, to);
             }
         }},
        {MissionIngameName::EmptyGarbage, eUIName::EmptyGarbageTaskPopup,
         [] {
             auto bin = Object::FindObjectOfType<Tasks::EmptyGarbageTaskPopup>(true);
             Vector2 handle = TaskPointer::At(bin->lever);
             TaskPointer::DragPiece(handle, handle + Vector2{0, -450});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.mission));
        // Each case loads the night again, so the objective count starts from 0 and `station`
        // belongs to the current scene.
        StartTaskNight();
        auto station = EnterStation(c.mission);
        EXPECT_EQ(Night()["objective"], 0);
        PressMissionButton();
        ASSERT_TRUE(GameTool::CanvasManager::Instance()->IsShowing(c.popup));
        c.perform();
        // Three seconds leave time for the popup to close and the completion to be counted.
        Frames(3 * 60);
        EXPECT_TRUE(station->completed);
        EXPECT_FALSE(GameTool::CanvasManager::Instance()->IsShowing(c.popup));
        auto night = Night();
        EXPECT_EQ(night["objective"], 1);
        // One finished task raises the objective but does not win the night.
        EXPECT_FALSE(night["isWin"]);
    }
}
