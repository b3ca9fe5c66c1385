/*
 * Static lookups that ask the LevelController singleton afresh on each call and keep no state of
 * their own. With no valid controller they return an empty list, a default vector or a null
 * reference. SetUpLayers stands apart: it prepares the physics layer and may be called repeatedly.
 */
#include "Night/Crew/CrewLevel.h"

#include "Night/Level/LevelController.h"
#include "Night/TutorialLink.h"
#include "Night/Objects/Pickups/KeyLevel.h"
#include "Night/Objects/Pickups/TargetKeyLevel.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace Night {

void CrewLevel::SetUpLayers() {
    // Naming comes first because the lookup below finds the layer by name; a name already on that
    // layer is kept.
    if (engine::LayerMask::LayerToName(kPlayerLayer).empty()) engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
    int player = engine::LayerMask::NameToLayer("Player");
    if (player >= 0 && !engine::Physics2D::GetIgnoreLayerCollision(player, player))
        engine::Physics2D::IgnoreLayerCollision(player, player, true);
}

std::vector<engine::Ref<KeyLevel>> CrewLevel::KeysLying() {
    std::vector<engine::Ref<KeyLevel>> keys;
    if (!LevelController::IsInstanceValid()) return keys;
    // Copies out the non-null, active keys, so a caller's list stays unchanged when the level
    // rebuilds its own.
    for (auto& key : LevelController::Instance()->lstCurrentKeyAIMove)
        if (key != nullptr && key->GetGameObject()->ActiveInHierarchy()) keys.push_back(key);
    return keys;
}

void CrewLevel::RebuildKeyList() {
    if (LevelController::IsInstanceValid()) LevelController::Instance()->RefreshKeysForBots();
}

engine::Vector3 CrewLevel::DeliveryPoint() {
    if (!LevelController::IsInstanceValid()) return {};
    return LevelController::Instance()->startPoint;
}

engine::Ref<TargetKeyLevel> CrewLevel::DeliveryGuide() {
    if (!LevelController::IsInstanceValid()) return {};
    return LevelController::Instance()->targetKey;
}

bool CrewLevel::TutorialHudExists() { return TutorialLink::Get().HudExists(); }

}  // namespace Night
