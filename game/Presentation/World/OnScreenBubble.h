#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace GameTool {

// Keeps a speech bubble over the world inside the main camera's view: the bubble stands at its
// place above its owner while that fits, and slides in from the edge (by the safe margin) when
// the owner stands near it, so its text is never cut. An owner out of view keeps its bubble over
// its head.
class OnScreenBubble : public engine::Behaviour {
public:
    // The bubble's box in its own units: its size and its centre from the object's origin.
    engine::Vector2 size{1, 1};
    engine::Vector2 centre;
    // The room kept to the view's edges, world units (the 40 px safe margin of the 1920 px
    // reference at the night camera's 13 units of height).
    float margin = 0.27f;

    // Where a box of `half` extents centred at `at` must stand to lie inside `view` less the
    // margin; centred across a view too small for it.
    static engine::Vector2 Clamp(engine::Vector2 at, engine::Vector2 half, const engine::Rect& view, float margin);
    // The bubble's box in the world now.
    engine::Rect WorldBox() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 home_;  // its place under its owner
};

}  // namespace GameTool
