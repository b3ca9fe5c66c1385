/*
 * On waking, drops its image's alpha threshold to 0; without an image it does nothing.
 */
#include "GameTool/Screens/ButtonClickableArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace GameTool {

void ButtonClickableArea::Awake() {
    if (auto image = GetGameObject()->GetComponent<engine::Image>()) image->SetAlphaHitTestMinimumThreshold(0);
}

}  // namespace GameTool
