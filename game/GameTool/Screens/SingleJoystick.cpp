/*
 * Turns pointer positions over the base image, or keyboard axes while no finger holds it, into a
 * direction at most 1 long. Both sources end in SetInput, which stores the direction, moves the
 * knob and tells the listeners. Start must have found both images before drags count; held_ keeps
 * the keyboard out during a touch.
 */
#include "GameTool/Screens/SingleJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace GameTool {

void SingleJoystick::Start() {
    auto base = GetGameObject()->GetComponent<engine::Image>();
    engine::Transform* first = GetTransform()->GetChild(0);
    auto knob = first ? first->GetGameObject()->GetComponent<engine::Image>() : engine::Ref<engine::Image>();
    if (base == nullptr) engine::Log::Error("There is no joystick image attached to this script.");
    if (knob == nullptr) engine::Log::Error("There is no joystick handle image attached to this script.");
    if (base == nullptr || knob == nullptr) return;
    bgImage = base;
    joystickKnobImage = knob;
    engine::RectTransform* rt = GetGameObject()->GetRectTransform();
    GetTransform()->SetAsLastSibling();
    rt->GetWorldCorners(fourCornersArray);
    bgImageStartPosition = {fourCornersArray[3].x, fourCornersArray[3].y};
    // The pivot moves to the bottom-right corner and the base is put back at that corner's old
    // position, so it stays in place on screen. OnDrag's formulas rely on this pivot.
    rt->SetPivot({1, 0});
    rt->SetPosition({bgImageStartPosition.x, bgImageStartPosition.y, 0});
    engine::Vector3 local = rt->LocalPosition();
    rt->SetLocalPosition({local.x, local.y, 0});
    ready_ = true;
}

void SingleJoystick::SetInput(engine::Vector3 input) {
    inputVector = input;
    PlaceKnob();
    if (GetInputDirection.ListenerCount() > 0) GetInputDirection.Invoke({inputVector.x, inputVector.y, 0});
}

void SingleJoystick::PlaceKnob() {
    if (!ready_ || joystickKnobImage == nullptr) return;
    engine::Vector2 size = GetGameObject()->GetRectTransform()->Size();
    // The divisor limits the knob's travel: with a base 200 wide and a distance of 4, full right
    // input puts it at 200 / 4 = 50. Values below 1 count as 1, which rules out a division by
    // zero.
    float d = float(std::max(1, joystickHandleDistance));
    joystickKnobImage->GetGameObject()->GetRectTransform()->SetAnchoredPosition(
        {inputVector.x * size.x / d, inputVector.y * size.y / d});
}

void SingleJoystick::OnDrag(engine::PointerEventData& eventData) {
    if (!ready_) return;
    engine::RectTransform* rt = GetGameObject()->GetRectTransform();
    engine::Vector2 local;
    if (!eventData.LocalPointIn(*rt, local)) return;
    engine::Vector2 size = rt->Size();
    // A base without area gives no direction at all.
    if (!(size.x > 1e-3f) || !(size.y > 1e-3f)) return;
    held_ = true;
    keyboardSteering_ = false;
    // With the pivot at the bottom right, local x runs from -width to 0 and y from 0 to height. On
    // a 200 by 200 base the centre (-100, 100) gives (0, 0) and the middle of the right edge (0,
    // 100) gives (1, 0).
    engine::Vector3 raw{2 * local.x / size.x + 1, 2 * local.y / size.y - 1, 0};
    unNormalizedInput = raw;
    engine::Vector3 input = raw.Magnitude() > 1 ? raw.Normalized() : raw;
    SetInput(input);
    if (!joystickStaysInFixedPosition && unNormalizedInput.Magnitude() > inputVector.Magnitude()) {
        // The finger left the rim: the base follows it, kept on screen (its pivot is bottom-right).
        auto canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
        engine::Vector2 screen = canvas != nullptr ? canvas->RootCanvas()->Size() : engine::Vector2{1080, 1920};
        engine::Vector3 p = rt->Position();
        // The position is that of the right edge, so x may not fall below the width: a base 300
        // wide on a 1080 screen stays within 300 to 1080. The inner max keeps the upper bound from
        // dropping below the lower one, which std::clamp does not allow.
        float x = std::clamp(p.x + eventData.delta.x, size.x, std::max(size.x, screen.x));
        float y = std::clamp(p.y + eventData.delta.y, 0.f, std::max(0.f, screen.y - size.y));
        rt->SetPosition({x, y, p.z});
    }
}

void SingleJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (canDrag) OnDrag(eventData);
}

void SingleJoystick::OnPointerUp(engine::PointerEventData&) {
    held_ = false;
    inputVector = {};
    if (GetInputDirection.ListenerCount() > 0) GetInputDirection.Invoke({});
    if (ready_ && joystickKnobImage != nullptr)
        joystickKnobImage->GetGameObject()->GetRectTransform()->SetAnchoredPosition({0, 0});
}

void SingleJoystick::SetPointerUp() { engine::EventSystem::SendPointerUp(GetGameObject()); }

void SingleJoystick::Update() {
    if (held_) return;
    // The desktop's keyboard axes steer while no finger does.
    engine::Vector3 keys{engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical"), 0};
    if (keys.Magnitude() > 1) keys = keys.Normalized();
    // Idle frames send nothing, but the first frame after the keys are let go still passes,
    // because keyboardSteering_ is true from the frame before. That sends one zero input, which
    // stops the listeners and centres the knob.
    if (keys == engine::Vector3{} && !keyboardSteering_) return;
    keyboardSteering_ = keys != engine::Vector3{};
    SetInput(keys);
}

}  // namespace GameTool
