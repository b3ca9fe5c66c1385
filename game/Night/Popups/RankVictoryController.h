#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Night {

// One row of the race victory table: rank, name and the reward of that place.
class RankVictoryController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> rankTxt, nameTxt, rewardCoinTxt, rewardDiamondTxt;
    engine::Ref<engine::Image> rankImg;
    std::string playerRankSprite = "Frame";  // the player's row: outlined in white over the panel
    std::string aiRankSprite = "Panel";
    engine::Ref<engine::GameObject> diamondReward, coinReward;

    // rewardType 0 pays coins, 1 diamonds; the player's row adds the coins picked up.
    void Init(int rank, const std::string& name, int rewardType, int rewardValue, int bonusValue, bool isPlayer);
};

}  // namespace Night
