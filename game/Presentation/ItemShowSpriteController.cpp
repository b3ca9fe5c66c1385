/*
 * Shows a reward icon in the world and ends its flight. The pool template builds the object,
 * SetItemType picks the icon, and SetEffectMoveDone plays the closing effect that leads to
 * MoveDone, where the object is reset and switched off for its next use.
 */
#include "Presentation/ItemShowSpriteController.h"

#include "Data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"

namespace GameTool {

void ItemShowSpriteController::RegisterTemplate() {
    // Repeated calls keep the first registration.
    if (engine::Templates::Has("Pool/ItemShowSpritePrefab")) return;
    engine::Templates::Register("Pool/ItemShowSpritePrefab", [](engine::Transform* parent) {
        auto go = engine::GameObject::Create("ItemShowSpritePrefab", parent);
        auto sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("Icons/Coin");
        sprite->SetSortingOrder(50);
        go->AddComponent<ItemShowSpriteController>()->displayImage = sprite;
        return go;
    });
}

void ItemShowSpriteController::SetItemType(ItemResourceType type) {
    // The type is stored even when no icon can be looked up; the sprite then stays as it was.
    itemResourceType = type;
    if (displayImage == nullptr || !GameData::IsInstanceValid()) return;
    if (const auto* row = GameData::Instance()->itemResourceData.GetItemResourceInfo(type))
        displayImage->SetSprite(row->icon);
}

void ItemShowSpriteController::SetEffectMoveDone(float endScale) {
    if (displayImage == nullptr) return MoveDone();
    // The object may be destroyed while the fade runs, so the callback holds a Ref and tests it.
    engine::Ref<ItemShowSpriteController> self(this);
    engine::Tweens::DOScale(engine::Ref<engine::Transform>(GetTransform()), endScale + 0.5f, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetIgnoreTimeScale();
    engine::Tweens::DOFade(displayImage, 0.f, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetIgnoreTimeScale()
        .OnComplete([self] {
            if (self != nullptr) self->MoveDone();
        });
}

void ItemShowSpriteController::MoveDone() {
    // Tweens are stopped first, so none can write over the scale and colour restored below.
    engine::Tweens::KillByGameObject(GetGameObject());
    GetTransform()->SetLocalScale({1, 1, 1});
    if (displayImage != nullptr) displayImage->SetColor(engine::Color::White());
    GetGameObject()->SetActive(false);
}

}  // namespace GameTool
