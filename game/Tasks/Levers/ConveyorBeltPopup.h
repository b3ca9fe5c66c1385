#pragma once
#include "Tasks/Levers/LeverTaskPopup.h"

namespace Tasks {

// ConveyorBelt: pull the lever to start the belt.
class ConveyorBeltPopup : public LeverTaskPopup {
public:
    static void RegisterTemplate();

protected:
    void BuildMachine(engine::UiNode shaking) override;
    const char* TitleText() const override { return "START THE BELT"; }
};

}  // namespace Tasks
