#pragma once
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it while it is interactable. Its graphic (the check mark) is
// shown only while it is on (through the graphic's renderer alpha, so the graphic's own colour
// and enabled flag stay the game's). In a group, turning one on turns the others off, and the
// last one on cannot be turned off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Calls the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowMark() const;

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    friend class ToggleGroup;
};

}  // namespace engine
