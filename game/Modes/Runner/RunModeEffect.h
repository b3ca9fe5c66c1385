#pragma once
#include "GameTool/Pooling/BasePooling.h"

namespace Modes {

// A pooled burst of the runner (jump smoke, landing dust, the shield's break, confetti, the
// smashed obstacle, pickup sparkles): it plays its particles from the start at every hand-out.
class RunModeEffect : public GameTool::BasePooling {
public:
    void Init(const std::vector<std::any>& args) override;

    // The "Pool/..." templates of these effects.
    static void RegisterTemplates();
};

}  // namespace Modes
