#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenTypes.h"

namespace GameTool {

// Opens and closes a popup through its animator. The open and close clips call the four event
// methods below; the popup puts its follow-up work (pop itself, push the next popup, load a
// scene) into the end-of-close hook so that it runs after the close animation.
class PopupAnimatorController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> blockClickObj;
    engine::Ref<engine::RectTransform> mainContentRect;
    std::function<void()> eventStartAnimOpenPopup;
    std::function<void()> eventEndAnimOpenPopup;
    std::function<void()> eventStartAnimClosePopup;
    std::function<void()> eventEndAnimClosePopup;
    std::string openBool = "open";
    std::string closeBool = "close";

    PopupAnimatorController();

    void OpenAnimator();
    void CloseAnimator();
    void StartEventAnimOpenPopup();
    void EndEventAnimOpenPopup();
    void StartEventAnimClosePopup();
    void EndEventAnimClosePopup();

    void SetEventStartAnimOpenPopup(std::function<void()> action) { eventStartAnimOpenPopup = std::move(action); }
    void SetEventEndAnimOpenPopup(std::function<void()> action) { eventEndAnimOpenPopup = std::move(action); }
    void SetEventStartAnimClosePopup(std::function<void()> action) { eventStartAnimClosePopup = std::move(action); }
    void SetEventEndAnimClosePopup(std::function<void()> action) { eventEndAnimClosePopup = std::move(action); }
    void SetEnableAnimator(bool enabled);
    // Shakes the content rectangle's anchored position from (0, 0), fading out, without snapping.
    void Shake(float duration, engine::Vector2 strength, int vibratio, float randomness, engine::Ease easeMove);

private:
    void Restart(const std::string& on, const std::string& off);
    void SetBlocker(bool shown);
    static void Run(const std::function<void()>& hook);
};

}  // namespace GameTool
