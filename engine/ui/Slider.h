#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum (whole numbers if asked), shown by a fill rectangle
// (stretched to the value along the direction, or its fill amount when it is a filled image) and
// a handle rectangle (anchored at the value). Pressing on it sets the value where the pointer is
// (pressing the handle itself keeps the handle's offset), and dragging follows the pointer at
// once, without the drag threshold. The positions are taken in the handle's parent (else the
// fill's parent, else the slider's own rectangle).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
#define NC_SLIDER_DIRECTION_LIST(X) X(LeftToRight) X(RightToLeft) X(BottomToTop) X(TopToBottom)
    NC_ENUM_CLASS(Direction, NC_SLIDER_DIRECTION_LIST);

    UiEvent<float> onValueChanged;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    // Both re-clamp the value (calling the listeners when it changes).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    float Value() const { return value_; }
    // Clamped (and rounded for whole numbers); the listeners hear of a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& eventData);
    RectTransform* ClickRect() const;
    bool Horizontal() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_, handleRect_;
    Vector2 offset_;
};

}  // namespace engine

NC_ENUM_NAMES(engine::Slider::Direction, NC_SLIDER_DIRECTION_LIST);
