/*
 * Fills one table row from plain values, skipping widgets that are not set.
 */
#include "Night/Popups/RankVictoryController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Night {

void RankVictoryController::Init(int rank, const std::string& name, int rewardType, int rewardValue, int bonusValue,
                                 bool isPlayer) {
    int bonus = isPlayer ? bonusValue : 0;
    if (rankTxt != nullptr) rankTxt->SetText("#" + std::to_string(rank));
    if (nameTxt != nullptr) nameTxt->SetText(name);
    if (rewardCoinTxt != nullptr) rewardCoinTxt->SetText(std::to_string(rewardType == 0 ? bonus + rewardValue : bonus));
    if (rewardDiamondTxt != nullptr) rewardDiamondTxt->SetText(std::to_string(rewardValue));
    bool diamonds = rewardType == 1;
    if (diamondReward != nullptr) diamondReward->SetActive(diamonds);
    // Coins stay visible beside diamonds when there is a bonus: type 1, value 5 and bonus 30 show
    // 5 diamonds and 30 coins, while type 0 shows 35 coins.
    if (coinReward != nullptr) coinReward->SetActive(!diamonds || bonus != 0);
    if (rankImg != nullptr) rankImg->SetSprite(isPlayer ? playerRankSprite : aiRankSprite);
}

}  // namespace Night
