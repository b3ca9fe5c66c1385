/*
 * Runs a popup's opening and closing as a restarted animation plus four callbacks. OpenAnimator
 * and CloseAnimator set one of two opposite bools; the event methods, reached by their registered
 * names, then switch the click blocker and run the hook stored for that moment.
 */
#include "GameTool/Screens/PopupAnimatorController.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace GameTool {

// These names are the link to the clips' events, so renaming one here alone cuts that event off.
PopupAnimatorController::PopupAnimatorController() {
    RegisterMethod("StartEventAnimOpenPopup", [this] { StartEventAnimOpenPopup(); });
    RegisterMethod("EndEventAnimOpenPopup", [this] { EndEventAnimOpenPopup(); });
    RegisterMethod("StartEventAnimClosePopup", [this] { StartEventAnimClosePopup(); });
    RegisterMethod("EndEventAnimClosePopup", [this] { EndEventAnimClosePopup(); });
}

void PopupAnimatorController::Restart(const std::string& on, const std::string& off) {
    if (animator == nullptr) {
        engine::Log::Warning("Popup " + Name() + " has no animator");
        return;
    }
    // The rebind and the zero-length update come first, so that the new pair of bools is applied
    // to a restarted animator.
    animator->Rebind();
    animator->Update(0);
    animator->SetBool(on, true);
    animator->SetBool(off, false);
}

void PopupAnimatorController::OpenAnimator() { Restart(openBool, closeBool); }
void PopupAnimatorController::CloseAnimator() { Restart(closeBool, openBool); }

// A std::exception from a hook ends here in the log, so the calling event method still finishes
// its own steps, such as showing the blocker or clearing the bools.
void PopupAnimatorController::Run(const std::function<void()>& hook) {
    if (!hook) return;
    try {
        hook();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Popup animation hook failed: ") + e.what());
    }
}

void PopupAnimatorController::SetBlocker(bool shown) {
    if (blockClickObj != nullptr) blockClickObj->SetActive(shown);
}

void PopupAnimatorController::StartEventAnimOpenPopup() {
    Run(eventStartAnimOpenPopup);
    SetBlocker(true);
}

void PopupAnimatorController::EndEventAnimOpenPopup() {
    SetBlocker(false);
    Run(eventEndAnimOpenPopup);
}

void PopupAnimatorController::StartEventAnimClosePopup() {
    Run(eventStartAnimClosePopup);
    SetBlocker(true);
}

void PopupAnimatorController::EndEventAnimClosePopup() {
    SetBlocker(false);
    Run(eventEndAnimClosePopup);
    if (animator != nullptr) {
        animator->SetBool(openBool, false);
        animator->SetBool(closeBool, false);
    }
}

void PopupAnimatorController::SetEnableAnimator(bool enabled) {
    if (animator != nullptr) animator->SetEnabled(enabled);
}

}  // namespace GameTool

namespace GameTool {

void PopupAnimatorController::Shake(float duration, engine::Vector2 strength, int vibratio, float randomness,
                                    engine::Ease easeMove) {
    if (mainContentRect == nullptr) return;
    // A shake still running is dropped first, so two tweens never move the rectangle at once.
    engine::Tweens::KillByTarget(mainContentRect, false);
    mainContentRect->SetAnchoredPosition({0, 0});
    engine::Tweens::DOShakeAnchorPos(mainContentRect, duration, strength, vibratio, randomness, false, true)
        .SetEase(easeMove);
}

}  // namespace GameTool
