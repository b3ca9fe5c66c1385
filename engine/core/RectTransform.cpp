/*
 * Derives a rectangle's size and local position from its parent's rectangle, and converts edits
 * back into anchored position and size delta. GetRect and ParentRect call each other up the chain
 * of rect parents, so a size is computed on demand from the ancestors. Setters store through Set,
 * which marks the transform changed only when a value differs.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(Parent())) return p->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    Vector2 parentSize = ParentRect().Size();
    // With a parent 200 wide, anchors 0 to 1 and a size delta of -20, the width is 180.
    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    if (!dynamic_cast<const RectTransform*>(Parent())) return {};
    Rect pr = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction: anchors 0.25 and 0.75
    // with pivot 0 give 0.25 of the parent.
    Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return pr.Min() + Vector2::Scale(pr.Size(), a);
}

Vector3 RectTransform::LocalPosition() const {
    Vector2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Set(anchoredPosition_, Vector2{p.x, p.y} - AnchorReference());
    // The base keeps only z; x and y are rebuilt from anchors and anchored position on each read.
    Transform::SetLocalPosition({0, 0, p.z});
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Taken before either field changes. Size shrinks by the offset and the position shifts by its
    // (1 - pivot) share, so the opposite corner stays put: width 100, pivot 0.5, minimum moved
    // from -50 to -30 gives width 80, position 10, maximum still 50.
    Vector2 offset = v - OffsetMin();
    Set(sizeDelta_, sizeDelta_ - offset);
    Set(anchoredPosition_, anchoredPosition_ + Vector2::Scale(offset, Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Set(sizeDelta_, sizeDelta_ + offset);
    Set(anchoredPosition_, anchoredPosition_ + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRect().Size();
    Vector2 delta = sizeDelta_;
    // Solves GetRect's size formula for the delta, leaving the other axis alone.
    if (axis == Axis::Horizontal)
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    Set(sizeDelta_, delta);
}

void RectTransform::Stretch() {
    Set(anchorMin_, {0, 0});
    Set(anchorMax_, {1, 1});
    Set(pivot_, {0.5f, 0.5f});
    Set(anchoredPosition_, {});
    Set(sizeDelta_, {});
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = GetRect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[1] = TransformPoint({r.x, r.y + r.height, 0});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    // Testing in local space makes rotation and scale count.
    Vector3 local = InverseTransformPoint({world.x, world.y, 0});
    return GetRect().Contains({local.x, local.y});
}

}  // namespace engine
