/*
 * Scrolls the content by writing its anchored position, either from a drag or from the spring,
 * inertia and clamping in LateUpdate. CurrentBounds gives the view and content boxes in the
 * viewport's local space, and CalculateOffset turns them into the correction that brings the
 * content back to an edge. OnDrag places the content relative to the start stored by OnBeginDrag,
 * not to the previous event. While dragging, LateUpdate samples the motion into velocity_, which
 * carries on after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Pulling past an edge moves the content less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return overStretch;
    // The result nears viewSize but never reaches it: in a view of 100, a pull of 100 gives k = 1
    // - 1 / 1.55, so about 35.5.
    float k = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring toward the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {  // never overshoot
        output = target;
        velocity = 0;
    }
    return output;
}

// The axis-aligned box around all four corners, so rotated content is covered by its enclosing
// box.
Rect BoxIn(const RectTransform& space, const RectTransform& rect) {
    Vector3 c[4];
    rect.GetWorldCorners(c);
    Vector3 first = space.InverseTransformPoint(c[0]);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (auto& corner : c) {
        Vector3 p = space.InverseTransformPoint(corner);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = Ref<RectTransform>(content);
    // Forgets the old content's position, so the switch is taken neither as movement nor as drag
    // velocity.
    hasPrevious_ = false;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    GameObject* go = GetGameObject();
    return go ? go->GetRectTransform() : nullptr;
}

void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    RectTransform* view = Viewport();
    RectTransform* content = content_.Get();
    if (!view || !content) return {};
    Bounds b{view->GetRect(), BoxIn(*view, *content)};
    // Content smaller than the view is held where its pivot puts it.
    for (int axis = 0; axis < 2; ++axis) {
        float viewSize = axis == 0 ? b.view.width : b.view.height;
        float& size = axis == 0 ? b.content.width : b.content.height;
        float& pos = axis == 0 ? b.content.x : b.content.y;
        float excess = viewSize - size;
        if (excess <= 0) continue;
        float pivot = On(content->Pivot(), axis);
        // Grows the box to the view's size around the pivot. In a view 0..100, content 30..70 with
        // pivot 0.5 has an excess of 60 and becomes 0..100, so it needs no correction.
        pos -= excess * pivot;
        size = viewSize;
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    if (horizontal_) {
        float minOffset = b.view.x - (b.content.x + delta.x);
        float maxOffset = (b.view.x + b.view.width) - (b.content.x + b.content.width + delta.x);
        // CurrentBounds makes the content at least as large as the view, so at most one edge can
        // lie inside it. For a view 0..100 and content 20..220, minOffset is -20, which moves the
        // content left to the edge.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float minOffset = b.view.y - (b.content.y + delta.y);
        float maxOffset = (b.view.y + b.view.height) - (b.content.y + b.content.height + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 now = content->AnchoredPosition();
    // A disabled axis keeps its present position, whatever the caller worked out for it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = Viewport();
    // LocalPointIn also fills pointerStart_. If it fails, dragging_ is not set and OnDrag ignores
    // the moves that follow.
    if (!content_ || !view || !eventData.LocalPointIn(*view, pointerStart_)) return;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = Viewport();
    Vector2 cursor;
    if (!dragging_ || !content_ || !view || !eventData.LocalPointIn(*view, cursor)) return;
    Bounds b = CurrentBounds();
    Vector2 position = contentStart_ + (cursor - pointerStart_);
    // The bounds describe the content where it is now, so the delta is the step from there to the
    // wanted position.
    Vector2 offset = CalculateOffset(b, position - content_->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // The offset has already put the content on its edge; subtracting the damped part lets it
        // stick out again. For a pull of 100 past the left edge of a 100-wide view, offset.x is
        // -100 and the content rests about 35.5 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, b.view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, b.view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    float dt = Time::UnscaledDeltaTime();
    // A zero step must stop here, as the velocity sample below divides by dt.
    if (!content || dt <= 0) return;
    Bounds b = CurrentBounds();
    Vector2 offset = CalculateOffset(b, {});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = On(velocity_, axis);
            float& p = On(position, axis);
            if (movementType_ == MovementType::Elastic && On(offset, axis) != 0) {
                // The target is the edge itself, and the spring takes over the velocity left from
                // the drag, so the content slows past the edge before it returns.
                p = SmoothDamp(p, p + On(offset, axis), v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135 a speed of 100 falls to 13.5.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // The inertia step may have crossed an edge, so the moved position is checked again and
        // pulled back to it.
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(b, position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && hasPrevious_) {
        Vector2 now = (content->AnchoredPosition() - previousPosition_) / dt;
        // Blends in part of the new speed, 0.2 of it for a frame of 0.02 s, to smooth out uneven
        // pointer moves. This must come before ReportIfMoved, which overwrites previousPosition_.
        velocity_ = Vector2::Lerp(velocity_, now, std::min(1.f, dt * 10));
    }
    ReportIfMoved();
}

void ScrollRect::ReportIfMoved() {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 now = content->AnchoredPosition();
    // The first call after SetContent just records the position, so no event is sent for it.
    bool moved = hasPrevious_ && now != previousPosition_;
    previousPosition_ = now;
    hasPrevious_ = true;
    if (moved) onValueChanged.Invoke(NormalizedPosition());
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds b = CurrentBounds();
    float viewMin = axis == 0 ? b.view.x : b.view.y, contentMin = axis == 0 ? b.content.x : b.content.y;
    float hidden = (axis == 0 ? b.content.width - b.view.width : b.content.height - b.view.height);
    // With nothing to scroll the division would be by about zero, so the answer is one of the two
    // ends.
    if (hidden <= 0.001f) return viewMin > contentMin ? 1.f : 0.f;
    // For a view 0..100 and content -50..250, hidden is 200 and the position is 50 / 200 = 0.25.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOnAxis(p.x, 0);
    SetNormalizedOnAxis(p.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content || !std::isfinite(value)) return;
    Bounds b = CurrentBounds();
    float viewMin = axis == 0 ? b.view.x : b.view.y, contentMin = axis == 0 ? b.content.x : b.content.y;
    float hidden = axis == 0 ? b.content.width - b.view.width : b.content.height - b.view.height;
    Vector2 position = content->AnchoredPosition();
    // The inverse of NormalizedOnAxis: with that same view and content, 0.5 wants the content's
    // start at -100, a move of -50. Values outside 0..1 are not clamped and place the content past
    // its edge.
    On(position, axis) += (viewMin - value * hidden) - contentMin;
    // Written directly rather than through SetContentPosition, so a disabled axis can be set too;
    // LateUpdate reports the change.
    content->SetAnchoredPosition(position);
    // Leftover velocity would carry the content away from the position just set.
    On(velocity_, axis) = 0;
}

}  // namespace engine
