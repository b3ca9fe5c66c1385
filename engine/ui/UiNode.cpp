/*
 * Applies layout changes straight to the held object's components and returns the same node, so
 * calls can be chained. Nothing is stored or deferred: calls take effect in the order written, and
 * a later one overwrites what an earlier one set. A missing object, rect transform or graphic
 * turns the call into a no-op, so a chain needs no checks.
 */
#include "engine/ui/UiNode.h"

#include "engine/ui/Graphic.h"

namespace engine {

RectTransform* UiNode::GetRectTransform() const { return object_ ? object_->GetRectTransform() : nullptr; }

UiNode::operator Transform*() const { return object_ ? object_->GetTransform() : nullptr; }

UiNode& UiNode::Anchor(UiAnchors anchors, bool keepPivot) {
    if (RectTransform* rt = GetRectTransform()) {
        rt->SetAnchors(anchors.min, anchors.max);
        // A pivot set earlier in the chain is lost here unless keepPivot is passed; otherwise call
        // Pivot after Anchor.
        if (!keepPivot) rt->SetPivot(anchors.Pivot());
    }
    return *this;
}

UiNode& UiNode::Pivot(Vector2 pivot) {
    if (RectTransform* rt = GetRectTransform()) rt->SetPivot(pivot);
    return *this;
}

UiNode& UiNode::At(Vector2 anchoredPosition) {
    if (RectTransform* rt = GetRectTransform()) rt->SetAnchoredPosition(anchoredPosition);
    return *this;
}

UiNode& UiNode::Size(Vector2 size) {
    if (RectTransform* rt = GetRectTransform()) rt->SetSizeDelta(size);
    return *this;
}

UiNode& UiNode::Stretch(float inset) {
    if (RectTransform* rt = GetRectTransform()) {
        // Offsets are measured from the anchors, so the anchors must be spread first. The upper
        // offset is negated to point inwards: inset 12 in an 800 wide parent leaves 776.
        rt->Stretch();
        rt->SetOffsetMin({inset, inset});
        rt->SetOffsetMax({-inset, -inset});
    }
    return *this;
}

UiNode& UiNode::Offsets(Vector2 offsetMin, Vector2 offsetMax) {
    if (RectTransform* rt = GetRectTransform()) {
        rt->SetOffsetMin(offsetMin);
        rt->SetOffsetMax(offsetMax);
    }
    return *this;
}

UiNode& UiNode::Scale(float scale) {
    if (object_) object_->GetTransform()->SetLocalScale({scale, scale, 1});
    return *this;
}

UiNode& UiNode::Rotation(float degrees) {
    if (object_) object_->GetTransform()->SetLocalRotation(degrees);
    return *this;
}

UiNode& UiNode::Active(bool active) {
    if (object_) object_->SetActive(active);
    return *this;
}

UiNode& UiNode::SetColor(Color color) {
    if (auto g = Get<Graphic>()) g->SetColor(color);
    return *this;
}

UiNode& UiNode::RaycastTarget(bool value) {
    if (auto g = Get<Graphic>()) g->SetRaycastTarget(value);
    return *this;
}

UiNode& UiNode::ToFront() {
    if (object_) object_->GetTransform()->SetAsLastSibling();
    return *this;
}

UiNode UiNode::Find(const std::string& path) const {
    Transform* t = object_ ? object_->GetTransform()->Find(path) : nullptr;
    // The result holds its own reference, so changing it does not redirect this node.
    return t ? UiNode(Ref<GameObject>(t->GetGameObject())) : UiNode();
}

}  // namespace engine
