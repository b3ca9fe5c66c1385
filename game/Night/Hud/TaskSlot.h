#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "Data/Types/MissionIngameName.h"
#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"

namespace Night {

// A line of the task panel: a task, the machines or the monster role's kills, counted up to
// their total; a finished line turns yellow and moves to the top of the panel.
class TaskSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtTaskDes;
    engine::Ref<engine::TweenAnimation> tweenAnim;
    int idTask = 0;
    GameTool::MissionIngameName mission = GameTool::MissionIngameName::None;
    int processCrewlingCurrent = 0, processCrewlingTotal = 0;
    int processMonsterCurrent = 0, processMonsterTotal = 0;
    int processMachineCurrent = 0, processMachineTotal = 0;

    void LoadDataMiniGame(GameTool::MissionIngameName task, int total);
    void UpdateTaskCrewling();
    void LoadDataTaskMachine(int n);
    void UpdateTaskMachine();
    void LoadDataCharMonster(int n);
    void UpdateTaskMonster();

    bool Done() const { return done_; }
    nlohmann::ordered_json DumpEntry() const;

    static engine::Ref<TaskSlot> Create(engine::Transform* parent, int index);

private:
    // The task's description from the task table; empty when the table has no such entry.
    std::string Description() const;
    void SetText(const std::string& label, int current, int total);
    void DoneEffect();
    // The finished line turns yellow, jumps to the top and pulses for a while.
    engine::Routine DelayFillColorMission();
    bool done_ = false;
};

}  // namespace Night
