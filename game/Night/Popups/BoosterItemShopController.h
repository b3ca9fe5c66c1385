#pragma once
#include <string>

#include "Data/Types/SkillNameType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Night {

// One cell of the booster trial popup: a skill that one rewarded ad switches on, once.
class BoosterItemShopController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> titleText, valueItemText;
    engine::Ref<engine::Image> skillIconImage, displayPanelImage;
    engine::Ref<engine::Button> equipButton, buyWithDiamondButton, tryButton;
    engine::Ref<engine::Text> valueDiamondText;
    std::string crewlingStrawSkill = "Skills/DropStraw";  // the night's player is a crew figure
    GameTool::SkillNameType itemInfo = GameTool::SkillNameType::None;
    bool adPending = false;  // the ad was asked for and has not answered yet

    void SetItemInfo(GameTool::SkillNameType skill);
    void SetUp();
    void UpdateItem();
    void TryButtonClick();
    void EquipButtonClick() {}
    void BuyWithDiamondButtonClick() {}
};

}  // namespace Night
