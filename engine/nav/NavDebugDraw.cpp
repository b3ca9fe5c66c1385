/*
 * Draws a translucent cell for each node of the active grids and a line along the path of each
 * active agent, converting world points to screen points through the camera. Install registers a
 * single drawer that looks up the grids and agents on every call, so objects need no registration
 * of their own.
 */
#include "engine/nav/NavDebugDraw.h"

#include "engine/core/Object.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/PhysicsDebugOverlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
void DrawGrid(Renderer& r, const Camera& camera, const GridGraph& g) {
    const Color blocked = Color::FromBytes(230, 70, 70, 90), free = Color::FromBytes(255, 255, 255, 30);
    float ppu = camera.PixelsPerUnit();
    float size = g.NodeSize() * ppu;
    for (int y = 0; y < g.Depth(); ++y)
        for (int x = 0; x < g.Width(); ++x) {
            Vector2 c = camera.WorldToScreenPoint(g.NodePosition(x, y));
            // The half pixel inset on each side leaves a one pixel gap between neighbours: nodes
            // 20 pixels wide are drawn 19 wide.
            Rect cell{c.x - size / 2 + 0.5f, c.y - size / 2 + 0.5f, size - 1, size - 1};
            r.FillRect(cell, g.IsWalkable(x, y) ? free : blocked);
        }
}

void DrawPath(Renderer& r, const Camera& camera, const PathAgent& a) {
    if (a.Path().empty() || !a.GetTransform()) return;
    std::vector<Vector2> pts{camera.WorldToScreenPoint(a.GetTransform()->Position())};
    for (auto p : a.Path()) pts.push_back(camera.WorldToScreenPoint(p));
    const Color c = Color::FromBytes(90, 200, 255);
    r.DrawPolyline(pts, LineStyle{2, 2, c, c, false});
}
}  // namespace

void NavDebugDraw::Install() {
    // The constructors of grids and agents all call this; the static's initialiser runs only once,
    // so the drawer is not added again for each object.
    static const bool installed = [] {
        PhysicsDebugOverlay::Install();
        PhysicsDebugOverlay::AddDrawer([](Renderer& r, const Camera& camera) {
            for (auto& g : Object::FindObjectsOfType<GridGraph>(false))
                if (g->IsActiveAndEnabled()) DrawGrid(r, camera, *g);
            for (auto& a : Object::FindObjectsOfType<PathAgent>(false))
                if (a->IsActiveAndEnabled()) DrawPath(r, camera, *a);
        });
        return true;
    }();
    (void)installed;
}

}  // namespace engine
