/*
 * Turns pointer positions and direct calls into a clamped value and mirrors it in the fill and
 * handle rectangles. Changes of the value, the bounds or the whole-number flag meet in Set(),
 * which clamps, stores, redraws and then notifies. Presses and drags reach it through
 * FollowPointer(), which measures the pointer along the slider's axis and passes on a fraction
 * from 0 to 1.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetMinValue(float v) {
    // A NaN or infinite bound is dropped and the old range stays.
    if (!std::isfinite(v)) return;
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (!std::isfinite(v)) return;
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const {
    // Equal bounds leave no range to divide by, so the result is 0.
    return Mathf::Approximately(minValue_, maxValue_) ? 0.f : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue_, maxValue_, n)); }

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::Clamped(float v) const {
    if (!std::isfinite(v)) v = minValue_;
    // The bounds may be given in reverse: a minimum of 10 and a maximum of 0 still clamp to
    // between 0 and 10.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    // Listeners run last, so one that reads Value() or the visuals finds the new state.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    // At n = 0.3 in a reversed direction the handle sits at 0.7 and the fill spans 0.7 to 1.
    float along = Reversed() ? 1 - n : n;
    int axis = Horizontal() ? 0 : 1;
    auto setAxis = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        auto image = fill->GetGameObject()->GetComponent<Image>();
        // A filled image keeps its full rectangle, because its fill amount already shows the
        // value; shrinking the anchors too would apply it twice.
        if (image && image->GetType() == Image::Type::Filled)
            image->SetFillAmount(n);
        else if (Reversed())
            lo = setAxis(lo, 1 - n);
        else
            hi = setAxis(hi, n);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.Get())
        handle->SetAnchors(setAxis(handle->AnchorMin(), along), setAxis(handle->AnchorMax(), along));
}

RectTransform* Slider::ClickRect() const {
    for (RectTransform* r : {handleRect_.Get(), fillRect_.Get()})
        if (r && r->Parent())
            if (auto* parent = dynamic_cast<RectTransform*>(r->Parent())) return parent;
    return GetGameObject()->GetRectTransform();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    offset_ = {};
    Vector2 local;
    RectTransform* handle = handleRect_.Get();
    if (handle && eventData.LocalPointIn(*handle, local) && handle->GetRect().Contains(local)) {
        // Grabbing the handle off its centre leaves the value alone; later drags subtract this
        // offset, so the handle does not jump to the pointer.
        offset_ = local - handle->GetRect().Center();
        return;
    }
    FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) FollowPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::FollowPointer(const PointerEventData& eventData) {
    RectTransform* area = ClickRect();
    Vector2 local;
    if (!area || !eventData.LocalPointIn(*area, local)) return;
    Rect r = area->GetRect();
    local -= offset_;
    // With r.x = -100, a width of 200 and local.x = 50, t is 0.75, or a value fraction of 0.25
    // when reversed. An area without size gives 0.
    float t = Horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = Mathf::Clamp01(t);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

}  // namespace engine
