#pragma once
#include <vector>

#include "Tasks/Frame/TaskPopup.h"
#include "Tasks/Wires/WireController.h"

namespace Tasks {

// Wiring: drag each coloured wire's free end onto the socket of its colour (the sockets are in
// an order shuffled at creation). When every wire is connected the popup closes and reports at
// the end of its close animation. No hand.
class WireManager : public TaskSingleton<WireManager> {
public:
    std::vector<engine::Ref<engine::GameObject>> wireObj;
    int completeWire = 0;
    // Every wire end with its trigger box (free ends and sockets), in layout order.
    std::vector<engine::Ref<engine::RectTransform>> ends;

    void AddCompeleteWire() { ++completeWire; }
    void CheckTask();

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnReported() override { completeWire = 0; }
    bool IsSolved() const override { return !wireObj.empty() && completeWire >= int(wireObj.size()); }
};

}  // namespace Tasks
