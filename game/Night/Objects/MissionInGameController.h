#pragma once
#include "Data/MissionIngameName.h"
#include "engine/core/Behaviour.h"

namespace Night {

// A task station (trigger tagged "Mission"). A crew figure at the station does its task; the
// finished task is announced as MissionCompleled and the station with that task marks itself done.
class MissionInGameController : public engine::Behaviour {
public:
    GameTool::MissionIngameName missionIngameName = GameTool::MissionIngameName::None;
    bool randomMission = false;
    bool completed = false;
    bool waiting = false;  // a character is at the station doing the task

    virtual void SetupStart() {}
    virtual void CompleteMission(GameTool::MissionIngameName name) {
        if (name == missionIngameName && !completed) completed = true;
    }
    virtual void ShowWaypoint(bool show) { (void)show; }
};

}  // namespace Night
