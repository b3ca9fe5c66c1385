#pragma once
#include <string>
#include <vector>

#include "Tasks/Frame/TaskPopup.h"
#include "engine/ui/Button.h"

namespace Tasks {

// CameraTivi: tap each of the eight security screens to switch it on; all eight on completes.
class CameraTiviManager : public TaskPopup {
public:
    static constexpr int kScreens = 8;

    std::vector<engine::Ref<engine::Button>> listTiviButton;
    std::vector<std::string> listScreenTiviSprite;
    int progressButtonOpen = 0;

    void OnClickButton(int id);

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    bool IsSolved() const override { return progressButtonOpen == kScreens; }

private:
    bool IsOn(size_t i) const;
};

}  // namespace Tasks
