#pragma once
#include <string>

#include "Data/Types/RewardConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace GameTool {

// The display of one wheel piece: its icon, background and amount.
class PieceController : public engine::Behaviour {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> amountText;
    RewardConfig itemSpin;

    void Setup(const RewardConfig& item);
    // Items: the item's icon (70 x 100) and the amount; skins: the skin's icon (120 x 120) and
    // "SKIN"; other rows change nothing.
    void UpdateDisplay();
    void SetBGSprite(const std::string& sprite);
};

}  // namespace GameTool
