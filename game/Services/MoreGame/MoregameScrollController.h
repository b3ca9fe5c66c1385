#pragma once
#include <vector>

#include "Services/MoreGame/MoregameInfor.h"
#include "Services/MoreGame/MoregameScrollSlotController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ScrollRect.h"

namespace Tollvar {

// The victory popup's row of promoted applications: one slot per application whose icon has
// arrived, when the remote switch ShowMoregameVictory is on, laid out left to right in a
// horizontal scroll view. The row hides itself when it has no slot.
class MoregameScrollController : public engine::Behaviour {
public:
    static constexpr float kGap = 20;  // canvas units between two slots and at the row's ends

    // The row as a screen carries it: a horizontal scroll view of that size centred at `at` in
    // its parent, with this controller on it.
    static engine::Ref<MoregameScrollController> Build(engine::Transform* parent, engine::Vector2 at,
                                                       engine::Vector2 size);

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
