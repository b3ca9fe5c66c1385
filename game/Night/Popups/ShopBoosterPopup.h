#pragma once
#include <vector>

#include "Data/Types/SkillNameType.h"
#include "GameTool/Screens/BasePopup.h"
#include "engine/core/Ref.h"

namespace Night {

class BoosterItemShopController;

// The booster trial popup ("SkillPopup"): before a replayed night (and from the HUD's booster
// button) each offered skill can be switched on for one rewarded ad. Its first close starts the
// night's countdown.
class ShopBoosterPopup : public GameTool::BasePopup {
public:
    std::vector<GameTool::SkillNameType> listSkillInfo = {
        GameTool::SkillNameType::MoreTime, GameTool::SkillNameType::BoostSpeed, GameTool::SkillNameType::DropStraw};
    std::vector<engine::Ref<BoosterItemShopController>> listItem;
    bool isStartLevel = false;

    void Init(const Args& args) override;
    void SetDataForItem();
    void CloseButtonClick();
    void EventEndAnimClosePopup();

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void Start() override;

private:
    bool initialised_ = false;
};

}  // namespace Night
