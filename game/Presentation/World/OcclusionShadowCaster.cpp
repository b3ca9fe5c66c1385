/*
 * Ties a shadow caster's enabled state to the visibility callbacks of the renderer on this object.
 * LoadShadowComponent fills the reference from the parent, Start sets the first state and the
 * callbacks switch it afterwards; SetShadow does nothing while no caster is held.
 */
#include "Presentation/World/OcclusionShadowCaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RendererComponent.h"

namespace GameTool {

void OcclusionShadowCaster::LoadShadowComponent() {
    engine::Transform* parent = GetTransform()->Parent();
    shadow = parent ? parent->GetGameObject()->GetComponent<engine::ShadowCaster2D>() : nullptr;
    if (shadow == nullptr)
        engine::Log::Warning("OcclusionShadowCaster on " + GetGameObject()->Name() + " finds no ShadowCaster2D on its parent");
}

void OcclusionShadowCaster::Start() {
    // With no renderer on this object the caster keeps its state.
    if (auto renderer = GetGameObject()->GetComponent<engine::RendererComponent>()) SetShadow(renderer->IsVisible());
}

void OcclusionShadowCaster::OnBecameVisible() { SetShadow(true); }

void OcclusionShadowCaster::OnBecameInvisible() { SetShadow(false); }

void OcclusionShadowCaster::SetShadow(bool on) {
    if (engine::ShadowCaster2D* s = shadow.Get()) s->SetEnabled(on);
}

}  // namespace GameTool
