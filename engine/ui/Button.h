#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A tap target: a click (down and up on it) calls the onClick listeners while it is active and
// interactable. Listeners added with an owner are dropped once the owner is destroyed. With a
// click punch above 0 the button's scale kicks by that fraction and springs back (real time).
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // Clicks as a tap would: false (and nothing happens) when the button is inactive, disabled
    // or not interactable.
    bool Press();

    float ClickPunch() const { return clickPunch_; }
    void SetClickPunch(float strength) { clickPunch_ = strength; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Punch();

    float clickPunch_ = 0;
    Tween punch_;
};

}  // namespace engine
