/*
 * Holds an on/off state and keeps its mark and group in step with it. Clicks and setters meet in
 * Set(), which the group also calls to turn other toggles off. Group rules are therefore checked
 * in one place.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = Ref<Graphic>(graphic);
    ShowMark();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->Register(this);
        // A toggle that joins while on wins: the others go off and their listeners are called.
        if (isOn_) group->NotifyToggleOn(this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = group_.Get();
    // The last toggle on in a group that does not allow switching off stays on.
    if (!on && group && !group->AllowSwitchOff() && isOn_) {
        bool othersOn = false;
        for (Toggle* t : group->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    if (on == isOn_) return;
    // Stored before the group is told: when B goes on, A is asked to go off, and A's check must
    // already find B on or A would refuse.
    isOn_ = on;
    ShowMark();
    if (on && group) group->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() const {
    if (Graphic* g = graphic_.Get()) g->SetRendererAlpha(isOn_ ? 1.f : 0.f);
}

}  // namespace engine
