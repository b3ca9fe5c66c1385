#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace GameTool {

// The on-screen stick. The base image sits on this object, the knob image is its first child.
// The input runs from -1 to 1 per axis, at most 1 long. While no finger holds the stick, the
// keyboard axes (arrows, WASD) drive it on the desktop.
class SingleJoystick : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
public:
    bool joystickStaysInFixedPosition = false;
    int joystickHandleDistance = 4;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> joystickKnobImage;
    engine::Vector3 inputVector{};
    engine::Vector3 unNormalizedInput{};
    engine::Vector3 fourCornersArray[4]{};
    engine::Vector2 bgImageStartPosition{};
    // Raised with each new input (the pointer's; the keyboard's while it steers).
    static inline engine::UiEvent<engine::Vector3> GetInputDirection;
    bool canDrag = false;
    engine::Vector2 startScale{}, endScale{};

    engine::Vector3 GetInput() const { return {inputVector.x, inputVector.y, 0}; }
    // Releases the stick as if the finger had lifted.
    void SetPointerUp();
    bool IsHeld() const { return held_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    void SetInput(engine::Vector3 input);
    void PlaceKnob();

    bool ready_ = false;
    bool held_ = false;
    bool keyboardSteering_ = false;
};

}  // namespace GameTool
