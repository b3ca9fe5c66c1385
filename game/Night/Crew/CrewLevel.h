#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Night {
class KeyLevel;
class TargetKeyLevel;

// What the crew reads of the level that the level controller does not list yet: the keys lying
// on the floor, the delivery point's guide, the crew's layer. Kept here so that the crew works
// against the level objects' contracts alone.
class CrewLevel {
public:
    static constexpr const char* kCrewSkeleton = "Crew/Character";
    // The crew figures' layer; monsters look for it.
    static constexpr int kPlayerLayer = 10;

    // Names the "Player" layer and keeps crew figures from pushing each other.
    static void SetUpLayers();
    // The keys lying in the level (active, tagged "ItemPullDrag"), in level order.
    static std::vector<engine::Ref<KeyLevel>> KeysLying();
    // After a pickup or a drop. The level keeps no key list for the bots yet: KeysLying reads
    // the level as it is, so there is nothing to rebuild.
    static void RebuildKeyList() {}
    // The start and delivery point.
    static engine::Vector3 DeliveryPoint();
    // The delivery point's object, when the level has one.
    static engine::Ref<TargetKeyLevel> DeliveryGuide();
    // The tutorial HUD (none in this build).
    static bool TutorialHudExists() { return false; }
};

}  // namespace Night
