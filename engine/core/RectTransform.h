#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

// A transform laid out in its parent's rectangle by anchors, pivot and offsets (UI).
// Without a rect parent, the anchored position is the local position and the size is sizeDelta.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    // Each of these moves the rectangle or its children's layout: the world placements below
    // are recomputed when next read.
    void SetAnchorMin(Vector2 v) { Set(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Set(anchorMax_, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Set(anchorMin_, min);
        Set(anchorMax_, max);
    }
    void SetPivot(Vector2 v) { Set(pivot_, v); }
    void SetAnchoredPosition(Vector2 v) { Set(anchoredPosition_, v); }
    void SetSizeDelta(Vector2 v) { Set(sizeDelta_, v); }

    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors 0,0 to 1,1 with zero offsets: covers the whole parent.
    void Stretch();

    // The rectangle in local coordinates (its position is -pivot * size).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // Whether a world point lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;

private:
    void Set(Vector2& field, Vector2 v) {
        bool same = field == v;
        field = v;
        if (!same) MarkChanged();
    }
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
