#pragma once
#include <vector>

#include "Tasks/Frame/TaskPopup.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tasks {

// Memory2Button: one random button flashes at a time; tap the one that flashed. Four right taps
// in a row finish the task; a wrong tap starts the count again.
class Memory2ButtonManager : public TaskPopup {
public:
    static constexpr int kGoal = 4;

    std::vector<engine::Ref<engine::Button>> listButton;
    std::vector<bool> listButtonOpen;
    int id = 0;
    int progress = 0;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> failPanel;
    engine::Ref<engine::Image> panelImage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> randomButtonObject;

    void RandomButton();
    void OnClickButton(int id);

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnShow() override;

private:
    engine::Routine CloseButton(int id);
    engine::Routine DelayTimeRandom();
    engine::Routine AnimAndActive(int id);
    void SetButtonColor(size_t i, engine::Color color);
    void ShowProgress();

    // The last flash has been answered right; further taps wait for the next flash.
    bool answered_ = false;
};

}  // namespace Tasks
