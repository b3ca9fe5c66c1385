#pragma once
#include <vector>

#include "Presentation/World/BubbleKeepOut.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace GameTool {

// Keeps a speech bubble over the world inside the main camera's view: the bubble stands at its
// place above its owner while that fits, and slides in from the edge (by the safe margin) when
// the owner stands near it, so its text is never cut. An owner out of view keeps its bubble over
// its head. It also keeps clear of the heads-up panels marked with BubbleKeepOut, stepping to
// the nearest free place beside the panel it would stand under.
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
    // Where a box of `half` extents centred at `at` (already inside the view) stands nearest to
    // `at`, still inside the view, clear of every rectangle of `panels` by `gap`; `at` itself
    // when no free place is found within two steps.
    static engine::Vector2 ClearOf(engine::Vector2 at, engine::Vector2 half, const engine::Rect& view, float margin,
                                   const std::vector<engine::Rect>& panels, float gap);
    // The bubble's box in the world now.
    engine::Rect WorldBox() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // The marked panels in view, looked up again now and then (panels come and go rarely).
    std::vector<engine::Rect> Panels(const engine::Camera& camera);

    engine::Vector3 home_;  // its place under its owner
    std::vector<engine::Ref<BubbleKeepOut>> keepOuts_;
    double keepOutsFoundAt_ = -1;
};

}  // namespace GameTool
