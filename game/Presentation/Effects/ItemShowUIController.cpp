/*
 * Gives the pool its canvas icon and chooses between a fading and an instant end to a flight.
 */
#include "Presentation/Effects/ItemShowUIController.h"

#include "Data/Profile/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

void ItemShowUIController::RegisterTemplate() {
    if (engine::Templates::Has("Pool/ItemShowUIPrefab")) return;
    engine::Templates::Register("Pool/ItemShowUIPrefab", [](engine::Transform* parent) {
        // Raycasts are off so that an icon in flight does not take clicks meant for the buttons
        // beneath it.
        auto icon = engine::ui::Panel(parent, "ItemShowUIPrefab", engine::UiAnchors::Center(), {96, 96}, "Icons/Coin")
                        .RaycastTarget(false);
        auto controller = icon.Add<ItemShowUIController>();
        controller->displayImage = icon.Get<engine::Image>();
        return icon.Handle();
    });
}

void ItemShowUIController::SetEffectMoveDone(float endScale, float growth, bool effectItemDone) {
    // Both ways end in MoveDone, the fade through its completion callback; an endScale of 0.8 with
    // a growth of 0.5 swells to 1.3.
    if (!effectItemDone) return MoveDone();
    GrowAndFade(endScale + growth);
}

}  // namespace GameTool
