#pragma once
#include "Presentation/Effects/ItemShowController.h"
#include "engine/ui/Image.h"

namespace GameTool {

// A flying currency icon of the reward effects (pooled, "Pool/ItemShowUIPrefab").
class ItemShowUIController : public ItemShowController<engine::Image> {
public:
    // On arrival: grows to endScale + growth and fades out in 0.5 s of real time, then MoveDone;
    // at once without the effect.
    void SetEffectMoveDone(float endScale, float growth, bool effectItemDone);

    static void RegisterTemplate();
};

}  // namespace GameTool
