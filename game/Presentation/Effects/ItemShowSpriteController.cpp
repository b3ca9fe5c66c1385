/*
 * Gives the pool its world-space icon and sets how far it swells on arrival, leaving the tweens to
 * the base class.
 */
#include "Presentation/Effects/ItemShowSpriteController.h"

#include "Data/Profile/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"

namespace GameTool {

void ItemShowSpriteController::RegisterTemplate() {
    if (engine::Templates::Has("Pool/ItemShowSpritePrefab")) return;
    engine::Templates::Register("Pool/ItemShowSpritePrefab", [](engine::Transform* parent) {
        auto go = engine::GameObject::Create("ItemShowSpritePrefab", parent);
        auto sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("Icons/Coin");
        sprite->SetSortingOrder(50);
        // Without this link the base class could neither change the icon nor fade it, and an
        // arrival would skip straight to MoveDone.
        go->AddComponent<ItemShowSpriteController>()->displayImage = sprite;
        return go;
    });
}

void ItemShowSpriteController::SetEffectMoveDone(float endScale) { GrowAndFade(endScale + 0.5f); }

}  // namespace GameTool
