#pragma once
#include <string>
#include <vector>

#include "GameTool/Pooling/BasePooling.h"
#include "engine/ui/Image.h"

namespace Tasks {

// A pooled leaf of the garbage bin; at its first start-up it shows one of its pictures, drawn at
// random (a leaf reused from the pool keeps it).
class LeavesEmptyGarbageTask : public GameTool::BasePooling {
public:
    static constexpr const char* kTemplate = "Pool/LeavesEmptyGarbageTask";

    engine::Ref<engine::Image> leavesImg;
    std::vector<std::string> listLeavesSprite;

    static void RegisterTemplate();

protected:
    void Start() override;
};

}  // namespace Tasks
