#pragma once
#include <vector>

#include "Tasks/Levers/LeverTaskPopup.h"

namespace Tasks {

// EmptyGarbage: the bin fills with leaves that fall into place at every showing; pull the lever
// and the leaves are thrown out of it.
class EmptyGarbageTaskPopup : public LeverTaskPopup {
public:
    engine::Ref<engine::Transform> leavesPosPar;
    std::vector<engine::Ref<engine::Transform>> listLeavesPos;
    std::vector<engine::Ref<engine::GameObject>> listLeaves;

    void SetupStart();
    void SpawnLeaves();

    static void RegisterTemplate();

protected:
    void BuildMachine(engine::UiNode shaking) override;
    const char* TitleText() const override { return "EMPTY THE BIN"; }
    void OnShow() override;
    void OnSwitched() override;
    void ResetParts() override;
};

}  // namespace Tasks
