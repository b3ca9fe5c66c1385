#pragma once
#include <string>

#include "Data/Types/MissionIngameName.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace Night {

// A line of the task panel: a task, the machines or the monster role's kills, counted up to
// their total; a finished line turns yellow and moves to the top of the panel.
class TaskSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtTaskDes;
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

    static engine::Ref<TaskSlot> Create(engine::Transform* parent, int index);

private:
    // The task's description from the task table; empty when the table has no such entry.
    std::string Description() const;
    void SetText(const std::string& label, int current, int total);
    void DoneEffect();
};

}  // namespace Night
