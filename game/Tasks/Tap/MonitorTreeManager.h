#pragma once
#include <vector>

#include "Tasks/Frame/TaskPopup.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Tasks {

// MonitorTree: four monitors each with a vertical slider; drag every slider onto its marker
// (within 3 units of 0..455). A slider on its marker turns green and locks. Drawn once, at creation.
class MonitorTreeManager : public TaskPopup {
public:
    static constexpr int kCount = 4;
    static constexpr int kMaxValue = 455;
    static constexpr float kTolerance = 3;

    std::vector<engine::Ref<engine::Slider>> listSlide;
    std::vector<engine::Ref<engine::RectTransform>> listProgressNeededTransforms;
    std::vector<engine::Ref<engine::Image>> listLiningColorImage;
    std::vector<engine::Ref<engine::Image>> listProgressNeededImage;
    std::vector<int> listValue;
    int progressNumber = 0;
    engine::Ref<engine::Animator> handAnimator;

    void ChangeValue();
    // Draws start values and marker heights until not every slider starts on its marker.
    void Roll();

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnCreate() override;
    void OnOpened() override;
    bool IsSolved() const override { return progressNumber == kCount; }
};

}  // namespace Tasks
