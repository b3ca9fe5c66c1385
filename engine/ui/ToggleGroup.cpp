/*
 * Keeps the list of member toggles and turns them off through Toggle::Set(), which in turn asks
 * ActiveToggles() whether another one is on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& t : toggles_)
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = allowSwitchOff_;
    // Set() refuses to turn off the last toggle while this is false, so it is raised for the loop
    // and then restored.
    allowSwitchOff_ = true;
    for (Toggle* t : ActiveToggles()) t->Set(false, notify);
    allowSwitchOff_ = allow;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Null references are swept out in the same pass.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t.Unchecked() == toggle || t == nullptr; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (Toggle* t : ActiveToggles())
        if (t != on) t->Set(false, notify);
}

}  // namespace engine
