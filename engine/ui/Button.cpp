/*
 * Pointer clicks and direct calls share one path, which checks the state, starts the scale kick,
 * then runs the listeners.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    Punch();
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnDisable() {
    Selectable::OnDisable();
    punch_.Kill(true);
}

void Button::Punch() {
    if (clickPunch_ <= 0) return;
    // Finishing the running punch restores the scale; otherwise the new one would start from a
    // mid-swing value.
    punch_.Kill(true);
    punch_ = Tweens::DOPunchScale(Ref<Transform>(GetTransform()), {clickPunch_, clickPunch_, 0}, 0.2f, 6, 0.5f)
                 .SetIgnoreTimeScale();
}

}  // namespace engine
