#pragma once
#include "Services/MoreGame/MoregameInfor.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tollvar {

// One promoted application in the victory popup's icon list: its downloaded icon and name; a tap
// opens its store page (or its attribution link when it has one).
class MoregameScrollSlotController : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "MoregameSlot";

    MoregameInfor info;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> slotButton;
    engine::Ref<engine::Text> nameText;  // the name under the icon

    void Init(const MoregameInfor& value);
    void UpdateUI();
    void SlotButtonClick();
    // The address a tap opens: the attribution link, else the store link rebuilt from the
    // package id; empty when neither is usable.
    std::string LinkToOpen() const;

    static void RegisterTemplate();

protected:
    void Start() override;
};

}  // namespace Tollvar
