#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Night {

// One crew member on the alive panel: the skin's avatar, a carried-items count and, once dead,
// a cross, the lost border and a grey avatar.
class AvatarSlotController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> xIconObj;
    engine::Ref<engine::Image> avatar, border;
    engine::Ref<engine::Text> txtItemCollectValue;
    engine::Ref<engine::GameObject> countPlate;  // the dark plate under the count, shown with it
    engine::Ref<engine::TweenAnimation> tweenAnim;
    int idChar = 0;
    int totalValue = 0;
    std::string alive = "Hud/AvatarAlive", unalive = "Hud/AvatarUnalive";
    bool dead = false;

    void InitData(int idChar, int idSkin, bool bothasskin);
    void UpdateState(bool death, int value);
    nlohmann::ordered_json DumpEntry() const;

    static engine::Ref<AvatarSlotController> Create(engine::Transform* parent, int index);

private:
    void ShowCount(bool shown);
};

}  // namespace Night
