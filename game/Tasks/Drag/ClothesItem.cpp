/*
 * Each frame, while the drum zone is active, tests whether the clothes' rectangle overlaps it; on
 * contact hides them and clears the flag that the next door click reads.
 */
#include "Tasks/Drag/ClothesItem.h"

#include "Tasks/Frame/TaskRects.h"
#include "Tasks/Drag/WashingMachineManager.h"

namespace Tasks {

using namespace engine;

void ClothesItem::Update() {
    if (owner == nullptr || owner->zone == nullptr || !owner->zone->ActiveInHierarchy()) return;
    auto* mine = dynamic_cast<RectTransform*>(GetTransform());
    auto* zoneRect = dynamic_cast<RectTransform*>(owner->zone->GetTransform());
    if (mine == nullptr || zoneRect == nullptr || !Rects::Overlap(*mine, *zoneRect)) return;
    GetGameObject()->SetActive(false);
    owner->clothesActive = false;
}

}  // namespace Tasks
