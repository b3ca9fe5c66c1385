/*
 * Records where an object was at intervals and draws a sprite at each recorded place. Awake
 * registers Tick as a frame system; Tick appends to the queue, newest at the back, and Bounds and
 * Draw read it. While the trail is off, Tick does nothing and the queue is empty.
 */
#include "engine/render/GhostTrail.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"

namespace engine {

GhostTrail::GhostTrail() { SetSortingOrder(-1); }

void GhostTrail::Awake() {
    Application::AddSystem(FramePhase::CameraFollow, Ref<Component>(this), [this] { Tick(Time::DeltaTime()); }, -100);
}

void GhostTrail::SetOn(bool on) {
    on_ = on;
    if (!on) ghosts_.clear();
    sinceLast_ = interval;  // the first copy right away
}

void GhostTrail::Tick(float dt) {
    if (!on_) return;
    sinceLast_ += dt;
    if (sinceLast_ < interval) return;
    // Starting from zero instead of carrying the remainder means a long frame records one copy,
    // not several to catch up.
    sinceLast_ = 0;
    const Transform* t = GetTransform();
    ghosts_.push_back({t->Position(), t->Rotation(), t->LossyScale()});
    while (int(ghosts_.size()) > std::max(maxGhosts, 0)) ghosts_.pop_front();
}

Rect GhostTrail::Bounds() const {
    std::vector<Vector2> points;
    float pad = 0;
    for (auto& g : ghosts_) {
        points.push_back(g.position);
        // The pad is the largest full side, not half of it, which leaves room for a rotated copy:
        // the corner of a 1 x 1 square reaches about 0.71 from its centre.
        pad = std::max(pad, std::max(size.x * std::fabs(g.scale.x), size.y * std::fabs(g.scale.y)));
    }
    Rect box = BoxAround(points.data(), points.size());
    return points.empty() ? box : Rect{box.x - pad, box.y - pad, box.width + 2 * pad, box.height + 2 * pad};
}

void GhostTrail::Draw(Renderer& renderer, const Camera& camera) const {
    auto s = SpriteLibrary::Get(sprite);
    if (!s || ghosts_.empty()) return;
    float ppu = camera.PixelsPerUnit();
    size_t n = ghosts_.size();
    for (size_t i = 0; i < n; ++i) {
        const Ghost& g = ghosts_[i];
        // The sign of the x scale is dropped here and comes back as flipX below.
        float w = size.x * std::fabs(g.scale.x) * ppu, h = size.y * std::fabs(g.scale.y) * ppu;
        Vector2 at = camera.WorldToScreenPoint(g.position);
        SpriteDraw d;
        d.rect = {at.x - w / 2, at.y - h / 2, w, h};
        d.color = color;
        // With three copies the factors are 1/4, 2/4 and 3/4, so even the newest is fainter than
        // color.
        d.color.a *= float(i + 1) / float(n + 1);  // the oldest faintest
        d.flipX = g.scale.x < 0;
        d.rotation = g.rotation;
        renderer.DrawSprite(*s, d);
    }
}

}  // namespace engine
