/*
 * Shows a prompt object and holds the caller's continuation until NextClick runs it.
 */
#include "Services/Connectivity/ATTPopup.h"

#include "Services/Connectivity/ATT.h"
#include "engine/storage/Preferences.h"

namespace Tollvar {

bool ATTPopup::CheckATTReadly(std::function<void()> callBack) {
    // On false the callback is neither stored nor run, so the caller must carry on itself.
    if (!ATT::IsOSReady() || ShowedATT()) return false;
    auto previous = std::move(nextAction);
    // Chains rather than replaces: after calls with A and then B, one click runs A, then B.
    nextAction = [previous, callBack] {
        if (previous) previous();
        if (callBack) callBack();
    };
    if (attPreObject != nullptr) attPreObject->SetActive(true);
    return true;
}

void ATTPopup::NextClick() {
    if (attPreObject != nullptr) attPreObject->SetActive(false);
    if (nextAction) nextAction();
}

bool ATTPopup::ShowedATT() const { return engine::Preferences::GetInt(kShowedATTKey, 0) == 1; }
void ATTPopup::SetShowedATT(bool value) { engine::Preferences::SetInt(kShowedATTKey, value ? 1 : 0); }

}  // namespace Tollvar
