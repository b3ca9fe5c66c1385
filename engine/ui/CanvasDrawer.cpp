/*
 * Paints canvas trees by giving each root to CanvasWalker with a visitor that turns the walk's
 * callbacks into painter calls, so order, alpha and mask nesting come from the walk.
 */
#include "engine/ui/CanvasDrawer.h"

#include "engine/core/Lifecycle.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {
class DrawVisitor : public CanvasWalker::Visitor {
public:
    explicit DrawVisitor(UiPainter& painter) : painter_(painter) {}

    void OnGraphic(const CanvasWalker::Visit& visit) override {
        // Skips this graphic alone: the walk still visits its children, which may show again under
        // a group that ignores its parents.
        if (!visit.drawn || visit.alpha <= 0) return;
        painter_.SetGroupAlpha(visit.alpha);
        Graphic* g = visit.graphic;
        Lifecycle::Guard(g, "Draw", [&] { g->Draw(painter_); });
    }
    // The walker calls enter and exit under one condition, so every push gets its pop.
    void OnEnterMask(const RectTransform& mask) override { painter_.Target().PushClip(painter_.PictureBounds(mask)); }
    void OnExitMask() override { painter_.Target().PopClip(); }

private:
    UiPainter& painter_;
};
}  // namespace

void CanvasDrawer::DrawAll(Renderer& renderer) {
    for (Canvas* canvas : CanvasWalker::SortedRoots()) Draw(*canvas, renderer);
}

void CanvasDrawer::Draw(Canvas& canvas, Renderer& renderer) {
    UiPainter painter(renderer, canvas.ScaleFactor());
    DrawVisitor visitor(painter);
    CanvasWalker::Walk(canvas, visitor);
}

}  // namespace engine
