#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Tollvar {

// The remote bonus a rewarded-ad button pays: "+N" while the remote value is above 0, hidden
// otherwise. Refreshed every time its object becomes active.
class BonusCurencyAdsController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> valueBonusText;
    engine::Ref<engine::GameObject> parrentObj;

    // A bonus badge ("+N" and a diamond) at the top-right corner of a rewarded-ad button.
    static engine::Ref<BonusCurencyAdsController> AddBadge(engine::Transform* button);

protected:
    void OnEnable() override;
};

}  // namespace Tollvar
