#include "engine/render/Light2D.h"

#include <algorithm>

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

// A caster between the light and the point (its own object does not shadow itself).
bool Shadowed(const Light2D& light, Vector2 from, Vector2 to) {
    for (auto& hit : Physics2D::LinecastAll(from, to, Physics2D::kAllLayers)) {
        GameObject* go = hit.collider->GetGameObject();
        if (go == light.GetGameObject() || hit.collider->IsTrigger()) continue;
        if (auto caster = go->GetComponent<ShadowCaster2D>(); caster && caster->Enabled()) return true;
    }
    return false;
}
}  // namespace

Light2D::Light2D() {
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

float Light2D::LightAt(Vector2 point) const {
    float k = std::clamp(intensity, 0.f, 1.f);
    if (lightType == Light2DType::Global) return k;
    Vector2 at = GetTransform()->Position();
    float d = Vector2::Distance(at, point);
    float inner = std::max(pointLightInnerRadius, 0.f), outer = std::max(pointLightOuterRadius, inner);
    if (d >= outer) return 0;
    float f = d <= inner || outer <= inner ? 1.f : 1 - (d - inner) / (outer - inner);
    f = f * f * (3 - 2 * f);  // smooth edge
    if (shadowIntensity > 0 && d > 0.01f && Shadowed(*this, at, point)) f *= 1 - std::clamp(shadowIntensity, 0.f, 1.f);
    return f * k;
}

}  // namespace engine
