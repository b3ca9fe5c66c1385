/*
 * Registers the template from which a garbage leaf is built and gives each leaf its picture. The
 * builder fills in the image and the sprite names, which Start later reads to make its draw.
 */
#include "Tasks/Levers/LeavesEmptyGarbageTask.h"

#include "GameTool/Utils.h"
#include "engine/core/Templates.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;

void LeavesEmptyGarbageTask::RegisterTemplate() {
    Templates::Register(kTemplate, [](Transform* parent) {
        auto leaf = ui::Panel(parent, "LeavesEmptyGarbageTask", UiAnchors::Center(), {120, 80}, "Task/Leaf0")
                        .RaycastTarget(false);
        auto item = leaf.Add<LeavesEmptyGarbageTask>();
        item->leavesImg = leaf.Get<Image>();
        item->listLeavesSprite = {"Task/Leaf0", "Task/Leaf1", "Task/Leaf2"};
        return leaf.Handle();
    });
}

void LeavesEmptyGarbageTask::Start() {
    // With no image or an empty list the draw is skipped, and the leaf keeps the picture it was
    // built with.
    if (leavesImg != nullptr && !listLeavesSprite.empty()) leavesImg->SetSprite(GameTool::Utils::GetRandom(listLeavesSprite));
}

}  // namespace Tasks
