/*
 * Registers the two challenge popups with the screen system and adds the "challenge" section to
 * the state dump. The section's callback reads ChallengeChain and the popups' public fields afresh
 * at each dump and changes nothing.
 */
#include "Modes/Challenge/ChallengeScreens.h"

#include <nlohmann/json.hpp>

#include "Modes/Challenge/ChallengeChain.h"
#include "Modes/Challenge/ChallengePopup.h"
#include "Modes/Challenge/WinChallengeModePopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"

namespace Modes {

void ChallengeScreens::RegisterScreens() {
    ChallengePopup::RegisterTemplate();
    WinChallengeModePopup::RegisterTemplate();
}

void ChallengeScreens::RegisterDumpSection() {
    engine::StateDump::AddSection("challenge", [] {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["running"] = ChallengeChain::IsRunning();
        j["modes"] = ChallengeChain::ModesOf();
        j["index"] = ChallengeChain::Index();
        if (ChallengePopup::IsInstanceValid()) {
            auto popup = ChallengePopup::Instance();
            // The popup instance can exist while hidden, so the draw's keys are written only while
            // it is on screen; a reader must expect them to be absent.
            if (popup->GetGameObject()->ActiveInHierarchy()) {
                j["drawn"] = popup->listIdModePlay;
                j["drawing"] = popup->IsDrawing();
                j["price"] = popup->diamondSpendChallenge;
            }
        }
        nlohmann::ordered_json reward = nlohmann::ordered_json::object();
        std::string state = "none";
        if (WinChallengeModePopup::IsInstanceValid()) {
            auto popup = WinChallengeModePopup::Instance();
            state = WinChallengeModePopup::RewardStateName(popup->rewardState);
            // The prize fields mean something only once a prize has been earned. Before that the
            // reward object holds just its state, "none".
            if (popup->rewardState != WinChallengeModePopup::RewardState::None) {
                reward["coins"] = popup->coins;
                reward["diamonds"] = popup->diamonds;
                reward["gift"] = WinChallengeModePopup::GiftKindName(popup->gift);
                reward["giftId"] = popup->giftId;
            }
        }
        reward["state"] = state;
        j["reward"] = reward;
        return j;
    });
}

}  // namespace Modes
