#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ShadowCaster2D.h"

namespace GameTool {

// Switches a shadow caster off while its object's renderer is off screen and on again when it
// comes into view, so that only shadows on screen cost anything.
class OcclusionShadowCaster : public engine::Behaviour {
public:
    engine::Ref<engine::ShadowCaster2D> shadow;

    // Takes `shadow` from the parent object (set-up of a template).
    void LoadShadowComponent();

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    // Starts in step with the renderer, so a shadow that starts off screen is off too.
    void Start() override;

private:
    void SetShadow(bool on);
};

}  // namespace GameTool
