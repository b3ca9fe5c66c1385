/*
 * Keeps a target graphic's tint in step with the pointer and the interactable state. The pointer
 * handlers set flags, StateColor() turns them into a colour, and ApplyTint() starts or continues a
 * fade toward it. Only Update() advances the fade clock, so several events in one frame do not
 * speed the fade up.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Selectable::Selectable() { UiSystem::Install(); }

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = targetGraphic_.Get(); old && old != graphic) old->SetTint(Color::White());
    targetGraphic_ = Ref<Graphic>(graphic);
    targetSet_ = true;
    ApplyTint(true, false);
}

void Selectable::Awake() {
    // A graphic set before this runs is kept, even when it was set to null.
    if (!targetSet_) targetGraphic_ = GetGameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(true, false); }

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    if (Graphic* g = targetGraphic_.Get()) g->SetTint(Color::White());
}

void Selectable::Update() { ApplyTint(false, true); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint(false, false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint(false, false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTint(false, false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTint(false, false);
}

Color Selectable::StateColor() const {
    // The order decides: disabled beats pressed, and pressed beats highlighted.
    if (!IsInteractable()) return colors_.disabledColor;
    if (pressed_) return colors_.pressedColor;
    if (hovered_) return colors_.highlightedColor;
    return colors_.normalColor;
}

void Selectable::ApplyTint(bool instant, bool advance) {
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    Color target = transition_ == Transition::ColorTint ? StateColor() : Color::White();
    if (target != tintTo_) {
        // A new fade starts from the tint now shown, so a state change halfway through a fade
        // causes no jump.
        tintFrom_ = g->Tint();
        tintTo_ = target;
        fadeElapsed_ = 0;
    } else if (advance) {
        fadeElapsed_ += Time::UnscaledDeltaTime();
    }
    // With a duration of 0.1, 0.025 seconds elapsed give t = 0.25. A duration of zero or less
    // finishes at once.
    float t = instant || colors_.fadeDuration <= 0 ? 1.f : Mathf::Clamp01(fadeElapsed_ / colors_.fadeDuration);
    g->SetTint(Color::Lerp(tintFrom_, tintTo_, t));
}

}  // namespace engine
