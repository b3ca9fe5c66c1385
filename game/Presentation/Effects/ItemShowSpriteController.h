#pragma once
#include "Presentation/Effects/ItemShowController.h"
#include "engine/render/SpriteRenderer.h"

namespace GameTool {

// The world-space twin of the flying reward icon (pooled, "Pool/ItemShowSpritePrefab").
class ItemShowSpriteController : public ItemShowController<engine::SpriteRenderer> {
public:
    // On arrival: grows to endScale + 0.5 and fades out in 0.5 s of real time, then back to the pool.
    void SetEffectMoveDone(float endScale);

    static void RegisterTemplate();
};

}  // namespace GameTool
