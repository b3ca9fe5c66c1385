#pragma once
#include <string>
#include <vector>

#include "Tasks/Frame/TaskPopup.h"
#include "engine/ui/Button.h"

namespace Tasks {

// FindBear: open the cabinets one at a time until one holds a teddy bear. Three of the cabinets
// hold one, placed at creation for the popup's life.
class FindBearManager : public TaskPopup {
public:
    static constexpr int kBears = 3;
    static constexpr engine::Vector2 kClosedSize{424, 197};
    static constexpr engine::Vector2 kEmptySize{424, 291};
    static constexpr engine::Vector2 kBearSize{424, 297};

    std::vector<engine::Ref<engine::Button>> listButton;
    std::vector<bool> listButtonHaveBear;
    std::vector<bool> listButtonOnOrOff;
    std::vector<int> listIDCabinet;
    std::vector<std::string> listButtonOff, listCabinetDontHaveBear, listCabinetHaveBear;

    void OnClickButton(int id);
    // Places the bears in distinct cabinets (all of them when there are fewer than three; logged).
    void HideBears();

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnCreate() override;
    void OnShow() override;

private:
    void SetCabinet(size_t i, const std::string& sprite, engine::Vector2 size, bool open);
    void CloseOthers(size_t id);
    std::string Pick(const std::vector<std::string>& sprites, size_t i) const;

    size_t variants_ = 0;
};

}  // namespace Tasks
