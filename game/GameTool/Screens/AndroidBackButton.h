#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace GameTool {

// Makes the device's back key (Escape on the desktop) press the button on this object. When
// several are active, one back press clicks only the top-most: the one drawn last (highest
// canvas, then top layer, then the most recently pushed screen).
class AndroidBackButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    // The back button a back press would click now, or null.
    static AndroidBackButton* TopMost();

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<int> DrawKey() const;
    static long& HandledFrame();
};

}  // namespace GameTool
