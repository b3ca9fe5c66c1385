/*
 * Works out how much of the darkness each light clears at a point. Active lists the usable lights,
 * Now copies one light's settings into a Reach with its values clamped, and At evaluates that
 * copy, so many points can be tested without reading the component again. Shadows are the
 * exception: At queries physics whenever it needs one.
 */
#include "engine/render/Light2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ShadowCaster2D.h"

namespace engine {
namespace {
std::vector<Ref<Light2D>>& Lights() {
    static std::vector<Ref<Light2D>> lights;
    return lights;
}

// A caster between the light and the point (the light's own object does not shadow itself).
bool Shadowed(const GameObject* owner, Vector2 from, Vector2 to) {
    for (auto& hit : Physics2D::LinecastAll(from, to, Physics2D::kAllLayers)) {
        GameObject* go = hit.collider->GetGameObject();
        if (go == owner || hit.collider->IsTrigger()) continue;
        if (auto caster = go->GetComponent<ShadowCaster2D>(); caster && caster->Enabled()) return true;
    }
    return false;
}
}  // namespace

Light2D::Light2D() {
    // A static initialiser runs once, so the first light registers the hook and later ones add
    // nothing.
    static const bool hooked = [] {
        Application::AddResetHook([] { Lights().clear(); });
        return true;
    }();
    (void)hooked;
    Lights().emplace_back(this);
}

std::vector<Light2D*> Light2D::Active() {
    std::erase_if(Lights(), [](auto& l) { return l == nullptr; });
    std::vector<Light2D*> out;
    for (auto& l : Lights())
        if (l->IsActiveAndEnabled()) out.push_back(l.Get());
    return out;
}

std::vector<Light2D::Reach> Light2D::ActiveNow() {
    std::vector<Reach> out;
    for (Light2D* l : Active()) out.push_back(l->Now());
    return out;
}

Light2D::Reach Light2D::Now() const {
    Reach r;
    r.global = lightType == Light2DType::Global;
    r.strength = std::clamp(intensity, 0.f, 1.f);
    r.inner = std::max(pointLightInnerRadius, 0.f);
    // Keeps the outer radius from falling below the inner one, so the fade width in At is not
    // negative.
    r.outer = std::max(pointLightOuterRadius, r.inner);
    r.shadow = std::clamp(shadowIntensity, 0.f, 1.f);
    r.owner = GetGameObject();
    if (!r.global) r.at = GetTransform()->Position();
    return r;
}

float Light2D::Reach::At(Vector2 point) const {
    if (global) return strength;
    float dx = point.x - at.x, dy = point.y - at.y, d2 = dx * dx + dy * dy;
    if (d2 >= outer * outer) return 0;
    float d = std::sqrt(d2);
    // The second test avoids dividing by zero when the radii are equal; such a light has a hard
    // edge.
    float f = d <= inner || outer <= inner ? 1.f : 1 - (d - inner) / (outer - inner);
    // With inner 1 and outer 3, a distance of 2.5 gives 0.25, smoothed to 0.0625 x 2.5 = 0.156.
    f = f * f * (3 - 2 * f);  // smooth edge
    // The line cast comes after the range test, so points out of reach cost no physics query, and
    // it is skipped for points almost on the light.
    if (shadow > 0 && d > 0.01f && Shadowed(owner, at, point)) f *= 1 - shadow;
    return f * strength;
}

}  // namespace engine
