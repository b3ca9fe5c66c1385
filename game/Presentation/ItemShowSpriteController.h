#pragma once
#include "Data/ItemResourceType.h"
#include "GameTool/BasePooling.h"
#include "engine/render/SpriteRenderer.h"

namespace GameTool {

// The world-space twin of the flying reward icon (pooled, "Pool/ItemShowSpritePrefab").
class ItemShowSpriteController : public BasePooling {
public:
    ItemResourceType itemResourceType = ItemResourceType::Coin;
    engine::Ref<engine::SpriteRenderer> displayImage;

    void SetItemType(ItemResourceType type);
    // On arrival: grows to endScale + 0.5 and fades out in 0.5 s of real time, then back to the pool.
    void SetEffectMoveDone(float endScale);
    void MoveDone();

    static void RegisterTemplate();
};

}  // namespace GameTool
