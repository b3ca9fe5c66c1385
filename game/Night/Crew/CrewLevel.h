#pragma once
#include <vector>

#include "GameTool/LayerName.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Night {
class KeyLevel;
class TargetKeyLevel;

// What the crew reads of the level: the keys lying on the floor, the delivery point and its
// guide, and the crew's layer. Each answers sensibly without a level (tutorial, children scene).
class CrewLevel {
public:
    static constexpr const char* kCrewSkeleton = "Crew/Character";
    // The crew figures' layer; monsters look for it.
    static constexpr int kPlayerLayer = GameTool::LayerName::PlayerLayer;

    // Names the "Player" layer and keeps crew figures from pushing each other.
    static void SetUpLayers();
    // The level's list of free keys for the bots (live entries only).
    static std::vector<engine::Ref<KeyLevel>> KeysLying();
    // After a pickup or a drop: the level rebuilds that list.
    static void RebuildKeyList();
    // The start and delivery point.
    static engine::Vector3 DeliveryPoint();
    // The delivery point's object, when the level has one.
    static engine::Ref<TargetKeyLevel> DeliveryGuide();
    // The tutorial HUD exists (the tutorial scene).
    static bool TutorialHudExists();
};

}  // namespace Night
