#pragma once
#include <any>

#include "GameTool/Screens/UINames.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace Tasks {

// "TaskDemoScene": a button per task popup (named "Open" + the popup's eUIName), and two buttons
// that lose the night ("LoseNight": the night counts as lost and Lose is posted) and take it back
// ("Revive"). Each report of a finished task is logged and listed at the bottom.
class TaskDemoScene : public engine::Behaviour {
public:
    static void RegisterScene();

    bool nightLost = false;
    int completed = 0;
    engine::Ref<engine::Text> status;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void OnMissionCompleted(const std::any& param);
};

}  // namespace Tasks
