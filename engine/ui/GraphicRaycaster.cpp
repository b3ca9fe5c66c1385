/*
 * Finds what lies under a point by replaying the canvas walk used for drawing and reading it
 * backwards. For each root canvas a fresh visitor gathers raycast targets with the mask clip in
 * force at that moment, and the geometric tests run afterwards on that list. Both roots and
 * candidates are visited in reverse, so the first hit is the one drawn last.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap give size 0, not a negative one: spans 0..10 and 20..30 would
    // otherwise have width -10.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Collects the candidates in drawing order with the clip (world units) each one is under.
class HitVisitor : public CanvasWalker::Visitor {
public:
    struct Candidate {
        Graphic* graphic;
        std::optional<Rect> clip;
    };

    void OnGraphic(const CanvasWalker::Visit& visit) override {
        if (!visit.blocksRaycasts || !visit.graphic->RaycastTarget()) return;
        candidates.push_back({visit.graphic, clips_.empty() ? std::nullopt : std::optional(clips_.back())});
    }
    void OnEnterMask(const RectTransform& mask) override {
        Rect box = UiPainter::WorldBounds(mask);
        // Each entry is already cut by the ones below it, so the top of the stack alone is the
        // full clip.
        clips_.push_back(clips_.empty() ? box : Intersect(clips_.back(), box));
    }
    void OnExitMask() override { clips_.pop_back(); }

    std::vector<Candidate> candidates;

private:
    std::vector<Rect> clips_;
};
}  // namespace

std::vector<GraphicRaycaster::Hit> GraphicRaycaster::RaycastAll(Vector2 picture) {
    std::vector<Hit> hits;
    auto roots = CanvasWalker::SortedRoots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas* canvas = *it;
        // The point is converted per canvas because clips and rectangles are compared in that
        // canvas's world units.
        Vector2 world = canvas->PictureToCanvas(picture);
        HitVisitor visitor;
        CanvasWalker::Walk(*canvas, visitor);
        for (auto c = visitor.candidates.rbegin(); c != visitor.candidates.rend(); ++c) {
            const RectTransform* rt = c->graphic->GetRectTransform();
            if (!rt || (c->clip && !c->clip->Contains(world)) || !rt->ContainsWorldPoint(world)) continue;
            if (!c->graphic->IsRaycastLocationValid(world)) continue;
            hits.push_back({c->graphic, c->graphic->GetGameObject(), canvas});
        }
    }
    return hits;
}

GraphicRaycaster::Hit GraphicRaycaster::RaycastTop(Vector2 picture) {
    auto hits = RaycastAll(picture);
    return hits.empty() ? Hit{} : hits.front();
}

}  // namespace engine
