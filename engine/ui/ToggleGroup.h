#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: at most one on (exactly one unless switching off is allowed).
class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // The live toggles of the group that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    // Turns every toggle off (even when switching off is not allowed).
    void SetAllTogglesOff(bool notify = true);

private:
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // `on` was turned on: the others go off.
    void NotifyToggleOn(Toggle* on, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
    friend class Toggle;
};

}  // namespace engine
