/*
 * Walks the object's tree once per call, so sprites added later keep their material until the next
 * call.
 */
#include "Presentation/Rig/ChangeMaterials.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace GameTool {

void ChangeMaterials::ChangeMaterial() {
    for (auto& sprite : GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->SetMaterial(targetMaterial);
}

}  // namespace GameTool
