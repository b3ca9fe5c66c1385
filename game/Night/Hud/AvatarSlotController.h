#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Night {

// One crew member on the alive panel: the avatar, a carried-keys count and a cross once dead.
class AvatarSlotController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> xIconObj;
    engine::Ref<engine::Image> avatar, border;
    engine::Ref<engine::Text> txtItemCollectValue;
    int idChar = 0;
    int totalValue = 0;
    bool dead = false;

    void InitData(int idChar, int idSkin, bool bothasskin);
    void UpdateState(bool death, int value);

    static engine::Ref<AvatarSlotController> Create(engine::Transform* parent, int index);
};

}  // namespace Night
