/*
 * Steps an emitter once a frame in the animation phase and draws its particles as sprites through
 * the painter, both in local space.
 */
#include "engine/ui/UiParticleSystem.h"

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPainter.h"

namespace engine {

UiParticleSystem::UiParticleSystem() { SetRaycastTarget(false); }

void UiParticleSystem::Awake() {
    Application::AddSystem(FramePhase::Animation, Ref<Component>(this), [this] {
        // The definition is read on each step, so a newly applied one can switch the clock.
        Simulate(Def().unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

void UiParticleSystem::Draw(UiPainter& painter) const {
    const RectTransform* rt = GetRectTransform();
    auto sprite = SpriteLibrary::Get(Def().sprite);
    if (!rt || !sprite) return;
    Color tint = DrawColor(painter.GroupAlpha());
    for (const Particle& p : emitter_.Particles()) {
        Color c = emitter_.ColorOf(p);
        c = c * tint;
        if (c.a <= 0) continue;
        // A particle's position is its centre: size 10 at the origin covers -5 to 5 on both axes.
        SpriteDraw d = painter.Place(*rt, {p.position.x - p.size / 2, p.position.y - p.size / 2, p.size, p.size});
        d.color = c;
        painter.Target().DrawSprite(*sprite, d);
    }
}

}  // namespace engine
