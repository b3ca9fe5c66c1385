#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace Night {

// One icon of the collected-items panel: an item waits at alpha 0.35 and lights up when
// delivered; a task waits at 0.8 and dims to 0.5 with a check mark when done.
class SlotItemsIngame : public engine::Behaviour {
public:
    int idSlot = 0;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> checkDone;

    void InitData(int collection, int value);
    void UpdateStateItemCollect();
    void UpdateStateMission();
    float Alpha() const;

    static engine::Ref<SlotItemsIngame> Create(engine::Transform* parent, int index);

private:
    void SetAlpha(float alpha);
};

}  // namespace Night
