#include "engine/render/GhostTrail.h"

#include <algorithm>
#include <cmath>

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
    sinceLast_ = 0;
    const Transform* t = GetTransform();
    ghosts_.push_back({t->Position(), t->Rotation(), t->LossyScale()});
    while (int(ghosts_.size()) > std::max(maxGhosts, 0)) ghosts_.pop_front();
}

Rect GhostTrail::Bounds() const {
    if (ghosts_.empty()) return {};
    float minX = ghosts_[0].position.x, maxX = minX, minY = ghosts_[0].position.y, maxY = minY, pad = 0;
    for (auto& g : ghosts_) {
        minX = std::min(minX, g.position.x), maxX = std::max(maxX, g.position.x);
        minY = std::min(minY, g.position.y), maxY = std::max(maxY, g.position.y);
        pad = std::max(pad, std::max(size.x * std::fabs(g.scale.x), size.y * std::fabs(g.scale.y)));
    }
    return {minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
}

void GhostTrail::Draw(Renderer& renderer, const Camera& camera) const {
    auto s = SpriteLibrary::Get(sprite);
    if (!s || ghosts_.empty()) return;
    float ppu = camera.PixelsPerUnit();
    size_t n = ghosts_.size();
    for (size_t i = 0; i < n; ++i) {
        const Ghost& g = ghosts_[i];
        float w = size.x * std::fabs(g.scale.x) * ppu, h = size.y * std::fabs(g.scale.y) * ppu;
        Vector2 at = camera.WorldToScreenPoint(g.position);
        SpriteDraw d;
        d.rect = {at.x - w / 2, at.y - h / 2, w, h};
        d.color = color;
        d.color.a *= float(i + 1) / float(n + 1);  // the oldest faintest
        d.flipX = g.scale.x < 0;
        d.rotation = g.rotation;
        renderer.DrawSprite(*s, d);
    }
}

}  // namespace engine
