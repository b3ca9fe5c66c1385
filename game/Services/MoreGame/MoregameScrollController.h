#pragma once
#include <vector>

#include "Services/MoreGame/MoregameInfor.h"
#include "Services/MoreGame/MoregameScrollSlotController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tollvar {

// The victory popup's row of promoted applications: one slot per application whose icon has
// arrived, when the remote switch ShowMoregameVictory is on.
class MoregameScrollController : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentRect;
    std::vector<MoregameInfor> moregameInfos;
    std::vector<engine::Ref<MoregameScrollSlotController>> listMoregameScrollSlotControl;

    void Init();
    // Moves the content so that the target sits at the view's origin.
    void SnapTo(const engine::Ref<engine::RectTransform>& target);

protected:
    void Start() override;
};

}  // namespace Tollvar
