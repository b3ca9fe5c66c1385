/*
 * Holds the points of a line and hands them to the renderer as a screen-space polyline. Bounds and
 * Draw both take the points from WorldPositions, which applies the transform when they are stored
 * in local space, and both treat fewer than two points as nothing to show. Indexed access goes
 * through ValidIndex, so a bad index logs a warning instead of reaching outside the vector.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

// Resizing keeps the points that still fit and adds default ones at the end; a negative count
// empties the line.
void LineRenderer::SetPositionCount(int count) { positions_.resize(size_t(std::max(0, count))); }

bool LineRenderer::ValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < PositionCount()) return true;
    std::string owner = GetGameObject() ? GetGameObject()->Name() : std::string("?");
    Log::Warning(std::string("LineRenderer.") + operation + " on " + owner + ": index " + std::to_string(index) +
                 " is outside the " + std::to_string(PositionCount()) + " points");
    return false;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return ValidIndex(index, "GetPosition") ? positions_[size_t(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (ValidIndex(index, "SetPosition")) positions_[size_t(index)] = p;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    const Transform* t = GetTransform();
    if (useWorldSpace_ || !t) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (auto& p : positions_) out.push_back(t->TransformPoint(p));
    return out;
}

Rect LineRenderer::Bounds() const {
    if (positions_.size() < 2) return {};
    auto points = WorldPositions();
    // The corners start inverted so that the first point sets both.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Half the wider end covers the whole stroke: widths 0.2 and 0.6 pad by 0.3.
    float pad = std::max(startWidth_, endWidth_) / 2;
    return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

void LineRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    if (positions_.size() < 2) return;
    std::vector<Vector2> screen;
    for (auto& p : WorldPositions()) screen.push_back(camera.WorldToScreenPoint(p));
    float ppu = camera.PixelsPerUnit();
    // Widths are held in world units: 0.1 at 192 pixels per unit is drawn 19.2 pixels wide.
    renderer.DrawPolyline(screen, LineStyle{startWidth_ * ppu, endWidth_ * ppu, startColor_, endColor_, loop_});
}

}  // namespace engine
