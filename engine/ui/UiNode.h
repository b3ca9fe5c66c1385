#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiAnchors.h"

namespace engine {

// A UI object being laid out, with chainable setters on its rect transform, in canvas units:
//
//   ui::Panel(canvas, "Card", UiAnchors::Top(), {900, 400}, "Panel").At({0, -200}).SetColor(tint);
//
// It converts to the Transform* the builder functions take as a parent. An empty node (from a
// null object) ignores every call.
class UiNode {
public:
    UiNode() = default;
    explicit UiNode(Ref<GameObject> object) : object_(std::move(object)) {}

    GameObject* GetGameObject() const { return object_.Get(); }
    const Ref<GameObject>& Handle() const { return object_; }
    RectTransform* GetRectTransform() const;
    operator Transform*() const;
    explicit operator bool() const { return object_ != nullptr; }

    // Anchors (and the pivot that goes with them, unless keepPivot).
    UiNode& Anchor(UiAnchors anchors, bool keepPivot = false);
    UiNode& Pivot(Vector2 pivot);
    UiNode& At(Vector2 anchoredPosition);
    // The size delta: the size itself on point-anchored axes, the extra over the anchor box on
    // stretched ones.
    UiNode& Size(Vector2 size);
    // Anchors 0..1 with the edges `inset` units inside the parent's.
    UiNode& Stretch(float inset = 0);
    UiNode& Offsets(Vector2 offsetMin, Vector2 offsetMax);
    UiNode& Scale(float scale);
    UiNode& Rotation(float degrees);
    UiNode& Active(bool active);
    // On the object's graphic (image or text).
    UiNode& SetColor(Color color);
    UiNode& RaycastTarget(bool value);
    // Moves it to the end of its siblings (drawn on top).
    UiNode& ToFront();

    template <class T>
    Ref<T> Get() const {
        return object_ ? object_->GetComponent<T>() : Ref<T>();
    }
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) const {
        return object_ ? object_->AddComponent<T>(std::forward<Args>(args)...) : Ref<T>();
    }
    // A descendant by name or path ("Viewport/Content"); empty when there is none.
    UiNode Find(const std::string& path) const;

private:
    Ref<GameObject> object_;
};

}  // namespace engine
