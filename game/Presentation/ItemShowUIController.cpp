/*
 * Shows a reward icon on a canvas and ends its flight, either at once or with a grow and fade.
 * Both ways finish in MoveDone, which undoes what the tweens changed, so a reused icon starts at
 * normal size and fully visible.
 */
#include "Presentation/ItemShowUIController.h"

#include "Data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

void ItemShowUIController::RegisterTemplate() {
    if (engine::Templates::Has("Pool/ItemShowUIPrefab")) return;
    engine::Templates::Register("Pool/ItemShowUIPrefab", [](engine::Transform* parent) {
        auto icon = engine::ui::Panel(parent, "ItemShowUIPrefab", engine::UiAnchors::Center(), {96, 96}, "Icons/Coin")
                        .RaycastTarget(false);
        // The controller shares the object with the panel's image, and SetItemType and the fade
        // reach that image through displayImage.
        auto controller = icon.Add<ItemShowUIController>();
        controller->displayImage = icon.Get<engine::Image>();
        return icon.Handle();
    });
}

void ItemShowUIController::SetItemType(ItemResourceType type) {
    itemResourceType = type;
    if (displayImage == nullptr || !GameData::IsInstanceValid()) return;
    // A type without a row in the table keeps the previous sprite.
    if (const auto* row = GameData::Instance()->itemResourceData.GetItemResourceInfo(type))
        displayImage->SetSprite(row->icon);
}

void ItemShowUIController::SetEffectMoveDone(float endScale, float growth, bool effectItemDone) {
    if (!effectItemDone || displayImage == nullptr) return MoveDone();
    engine::Ref<ItemShowUIController> self(this);
    // Both tweens take 0.5 s, so the fade's end also marks the end of the growth: endScale 1 with
    // growth 0.5 ends at 1.5.
    engine::Tweens::DOScale(engine::Ref<engine::Transform>(GetTransform()), endScale + growth, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetIgnoreTimeScale();
    engine::Tweens::DOFade(displayImage, 0.f, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetIgnoreTimeScale()
        .OnComplete([self] {
            if (self != nullptr) self->MoveDone();
        });
}

void ItemShowUIController::MoveDone() {
    // Comes before the reset because a running tween would change the scale or alpha again.
    engine::Tweens::KillByGameObject(GetGameObject());
    GetTransform()->SetLocalScale({1, 1, 1});
    if (displayImage != nullptr) displayImage->SetColor(engine::Color::White());
    GetGameObject()->SetActive(false);
}

}  // namespace GameTool
