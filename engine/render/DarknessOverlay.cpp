/*
 * Works out how dark the view is at a coarse grid of points and hands the renderer the result to
 * spread over the frame. Draw builds the grid through Mask, which takes one snapshot of the
 * lights, fills the grid with the full darkness and then recomputes the points near a light.
 * OpacityAt uses the same formula for a single point but reads the lights again on each call.
 */
#include "engine/render/DarknessOverlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
constexpr int kMaxCells = 200;

float Opacity(float darkness, const std::vector<Light2D::Reach>& lights, Vector2 point) {
    float dark = std::clamp(darkness, 0.f, 1.f);
    for (const auto& l : lights) dark *= 1 - l.At(point);
    return dark;
}
}  // namespace

DarknessOverlay::DarknessOverlay() {
    SetSortingLayerName("Effect");
    SetSortingOrder(30000);
}

float DarknessOverlay::OpacityAt(Vector2 point) const { return Opacity(darkness, Light2D::ActiveNow(), point); }

Rect DarknessOverlay::Bounds() const {
    const Camera* cam = Camera::Main();
    return cam ? cam->WorldRect() : Rect{};
}

MaskDraw DarknessOverlay::Mask(const Camera& camera) const {
    const int cols = std::clamp(columns, 1, kMaxCells), rws = std::clamp(rows, 1, kMaxCells);
    const Rect view = camera.WorldRect();
    const std::vector<Light2D::Reach> lights = Light2D::ActiveNow();
    MaskDraw mask;
    // Opacities sit on the cell corners, so 27 columns of cells need 28 points across.
    mask.columns = cols + 1;
    mask.rows = rws + 1;
    mask.color = color;
    Vector3 low = camera.WorldToScreenPoint({view.x, view.y, 0});
    Vector3 high = camera.WorldToScreenPoint({view.x + view.width, view.y + view.height, 0});
    mask.rect = {low.x, low.y, high.x - low.x, high.y - low.y};
    mask.alpha.resize(size_t(mask.columns) * size_t(mask.rows));
    const uint8_t full = uint8_t(std::lround(std::clamp(darkness, 0.f, 1.f) * 255));
    std::fill(mask.alpha.begin(), mask.alpha.end(), full);
    const float cellW = view.width / float(cols), cellH = view.height / float(rws);
    // At zero darkness there is nothing for a light to clear, and the cell sizes are divisors
    // below.
    if (full == 0 || cellW <= 0 || cellH <= 0) return mask;
    // Only the points a light reaches differ from the full darkness: each light's square of them.
    std::vector<uint8_t> touched(mask.alpha.size(), 0);
    for (const Light2D::Reach& light : lights) {
        int x0 = 0, x1 = cols, y0 = 0, y1 = rws;  // columns left to right, rows from the top
        if (!light.global) {
            if (!std::isfinite(light.at.x) || !std::isfinite(light.at.y) || !std::isfinite(light.outer)) continue;
            // Rounding outwards keeps the points at the rim: with view.x 0, cells 0.5 wide and a
            // light at 2.2 reaching 1, columns 2 to 7 are marked. A light more than a cell outside
            // the view gives an empty range.
            x0 = std::max(0, int(std::floor((light.at.x - light.outer - view.x) / cellW)));
            x1 = std::min(cols, int(std::ceil((light.at.x + light.outer - view.x) / cellW)));
            y0 = std::max(0, int(std::floor((view.y + view.height - light.at.y - light.outer) / cellH)));
            y1 = std::min(rws, int(std::ceil((view.y + view.height - light.at.y + light.outer) / cellH)));
        }
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) touched[size_t(y * mask.columns + x)] = 1;
    }
    for (int y = 0; y <= rws; ++y)
        for (int x = 0; x <= cols; ++x) {
            size_t i = size_t(y * mask.columns + x);
            if (!touched[i]) continue;
            Vector2 world{view.x + cellW * float(x), view.y + view.height - cellH * float(y)};
            // A marked point is computed once with all the lights, however many of them marked it.
            mask.alpha[i] = uint8_t(std::lround(Opacity(darkness, lights, world) * 255));
        }
    return mask;
}

void DarknessOverlay::Draw(Renderer& renderer, const Camera& camera) const {
    if (!renderer.DrawsPixels()) return;
    renderer.DrawMask(Mask(camera));
}

}  // namespace engine
