#pragma once
#include "engine/tween/TweenTypes.h"

namespace GameTool {

// How the reward icons fly. The defaults are the values every gaining screen uses.
struct ItemEffectDef {
    enum class TypeEffect { Type1 = 0, Type2 = 1 };  // a curved path / a burst, then a dive

    int amountItem = 10;        // the greatest number of icons
    float startScale = 1, endScale = 1;
    float startAngle = 0, endAngle = 0;  // degrees
    float timeBetween = 0.1f;   // real seconds between launches
    float timeMove = 1;         // the Type1 path, or the Type2 dive
    engine::Ease easeMove = engine::Ease::InOutQuad;  // the Type1 path's ease
    TypeEffect typeEffect = TypeEffect::Type2;
    bool effectItemDone = true;  // an arriving icon grows and fades (else vanishes)

    // The one spending screen's values (a mode card paid with diamonds).
    static ItemEffectDef Spend(int amount) {
        ItemEffectDef def;
        def.amountItem = amount;
        def.startScale = 0.5f;
        def.endScale = 0.8f;
        def.timeMove = 0.5f;
        return def;
    }
};

}  // namespace GameTool
