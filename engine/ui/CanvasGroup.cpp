/*
 * Answers whether a widget may be used by climbing from its object to the top, stopping at the
 * first enabled group that settles it.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/UiSystem.h"

namespace engine {

CanvasGroup::CanvasGroup() { UiSystem::Install(); }

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isfinite(alpha) ? Mathf::Clamp01(alpha) : 1.f; }

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        for (auto& group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!group->Interactable()) return false;
            // Tested after Interactable, so a group that ignores its parents can still refuse.
            if (group->IgnoreParentGroups()) return true;
        }
    }
    return true;
}

}  // namespace engine
