#pragma once
#include "Data/ItemResourceType.h"
#include "GameTool/BasePooling.h"
#include "engine/ui/Image.h"

namespace GameTool {

// A flying currency icon of the reward effects (pooled, "Pool/ItemShowUIPrefab").
class ItemShowUIController : public BasePooling {
public:
    ItemResourceType itemResourceType = ItemResourceType::Coin;
    engine::Ref<engine::Image> displayImage;

    // The icon of that kind from the profile's item table.
    void SetItemType(ItemResourceType type);
    // On arrival: grows to endScale + growth and fades out in 0.5 s of real time, then MoveDone;
    // at once without the effect.
    void SetEffectMoveDone(float endScale, float growth, bool effectItemDone);
    // Stops its tweens, back to scale 1 and opaque white, and returns to the pool.
    void MoveDone();

    static void RegisterTemplate();
};

}  // namespace GameTool
