/*
 * Places a speech bubble anew each frame, after the frame's other updates. LateUpdate puts the
 * object back at its home under the owner, measures the box there, clamps it to the camera's view,
 * moves it clear of the keep-out panels and shifts the object by the same amount. The geometry is
 * in static functions that hold no state; the component itself keeps only the home place taken in
 * Awake and a cached list of panels.
 */
#include "Presentation/World/OnScreenBubble.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace GameTool {
namespace {
float ClampAxis(float at, float half, float low, float high) {
    // A span too narrow for the box gets its middle, which also keeps the bounds of std::clamp in
    // order. With half 1 and a span of 0 to 10, 9.5 becomes 9; with a span of 0 to 1.5 the result
    // is 0.75.
    if (high - low < 2 * half) return (low + high) / 2;
    return std::clamp(at, low + half, high - half);
}

constexpr double kKeepOutLookupSeconds = 0.5;

bool Free(engine::Vector2 at, engine::Vector2 half, const std::vector<engine::Rect>& panels, float gap) {
    // The box is grown by the gap on each side, so a plain overlap test also refuses places that
    // are too close.
    engine::Rect box{at.x - half.x - gap, at.y - half.y - gap, 2 * (half.x + gap), 2 * (half.y + gap)};
    return std::none_of(panels.begin(), panels.end(), [&](const engine::Rect& r) { return r.Overlaps(box); });
}

// The four places just beside a panel, in each direction from `at`, inside the view.
void Beside(engine::Vector2 at, engine::Vector2 half, const engine::Rect& r, float gap, const engine::Rect& view,
            float margin, std::vector<engine::Vector2>& out) {
    // Clamping can push a place back onto the panel it was meant to avoid, so ClearOf tests each
    // one again with Free.
    for (engine::Vector2 p : {engine::Vector2{at.x, r.y - gap - half.y}, engine::Vector2{at.x, r.y + r.height + gap + half.y},
                              engine::Vector2{r.x - gap - half.x, at.y}, engine::Vector2{r.x + r.width + gap + half.x, at.y}})
        out.push_back(OnScreenBubble::Clamp(p, half, view, margin));
}
}  // namespace

engine::Vector2 OnScreenBubble::Clamp(engine::Vector2 at, engine::Vector2 half, const engine::Rect& view, float margin) {
    return {ClampAxis(at.x, half.x, view.x + margin, view.x + view.width - margin),
            ClampAxis(at.y, half.y, view.y + margin, view.y + view.height - margin)};
}

engine::Vector2 OnScreenBubble::ClearOf(engine::Vector2 at, engine::Vector2 half, const engine::Rect& view, float margin,
                                        const std::vector<engine::Rect>& panels, float gap) {
    if (Free(at, half, panels, gap)) return at;
    // One step beside each panel, then one more from each of those places (a corner between two
    // panels); the nearest free place wins.
    std::vector<engine::Vector2> first, second;
    for (auto& r : panels) Beside(at, half, r, gap, view, margin, first);
    for (auto& p : first)
        for (auto& r : panels) Beside(p, half, r, gap, view, margin, second);
    // Joined only now, since the loop above reads `first` while filling `second`. One-step places
    // stay in front, and the strict comparison below lets them win a tie. Three panels give 12
    // places and then 144 more.
    first.insert(first.end(), second.begin(), second.end());
    std::optional<engine::Vector2> best;
    for (auto& p : first)
        if (Free(p, half, panels, gap) && (!best || (p - at).SqrMagnitude() < (*best - at).SqrMagnitude())) best = p;
    return best.value_or(at);
}

std::vector<engine::Rect> OnScreenBubble::Panels(const engine::Camera& camera) {
    double now = engine::Time::UnscaledNow();
    // The starting value of -1 forces a look-up on the first call. Between look-ups a panel may be
    // destroyed or hidden, so each reference is tested again below.
    if (keepOutsFoundAt_ < 0 || now - keepOutsFoundAt_ >= kKeepOutLookupSeconds) {
        keepOuts_ = engine::Object::FindObjectsOfType<BubbleKeepOut>(false);
        keepOutsFoundAt_ = now;
    }
    std::vector<engine::Rect> panels;
    for (auto& keepOut : keepOuts_)
        if (keepOut != nullptr && keepOut->GetGameObject()->ActiveInHierarchy())
            if (auto r = keepOut->WorldRect(camera)) panels.push_back(*r);
    return panels;
}

engine::Rect OnScreenBubble::WorldBox() const {
    engine::Transform* t = GetTransform();
    engine::Vector3 middle = t->TransformPoint({centre.x, centre.y, 0});
    engine::Vector3 corner = t->TransformPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    // The absolute value keeps the extents positive under a mirrored owner, whose negative scale
    // would put the corner on the other side.
    float hx = std::abs(corner.x - middle.x), hy = std::abs(corner.y - middle.y);
    return {middle.x - hx, middle.y - hy, 2 * hx, 2 * hy};
}

void OnScreenBubble::Awake() { home_ = GetTransform()->LocalPosition(); }

void OnScreenBubble::LateUpdate() {
    engine::Camera* camera = engine::Camera::Main();
    engine::Transform* t = GetTransform();
    engine::Transform* owner = t->Parent();
    if (camera == nullptr || owner == nullptr) return;
    engine::Vector3 home = owner->TransformPoint(home_);
    // Last frame's shift must be undone before WorldBox measures, or the shifts would add up. It
    // also leaves the bubble at home when the method returns early below.
    t->SetPosition(home);
    // A figure out of view takes its bubble with it: a bubble pinned to the edge would speak for
    // no one the player sees.
    engine::Rect view = camera->WorldRect();
    engine::Vector3 figure = owner->Position();
    if (!view.Contains({figure.x, figure.y})) return;
    // The box is moved, and the object with it.
    engine::Rect box = WorldBox();
    engine::Vector2 middle = box.Center();
    engine::Vector2 half{box.width / 2, box.height / 2};
    engine::Vector2 at = ClearOf(Clamp(middle, half, view, margin), half, view, margin, Panels(*camera), margin / 2);
    // The shift of the box's middle is applied, not the middle itself, because the box need not be
    // centred on the object's origin.
    t->SetPosition({home.x + at.x - middle.x, home.y + at.y - middle.y, home.z});
}

}  // namespace GameTool
