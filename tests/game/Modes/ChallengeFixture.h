#pragma once
#include <string>
#include <vector>

#include "Modes/Challenge/ChallengeChain.h"
#include "Modes/Challenge/ChallengePopup.h"
#include "Modes/Challenge/WinChallengeModePopup.h"
#include "game/NightPopups/NightPopupFixture.h"
#include "support/RemoteRead.h"

// The challenge chain over the night's popup fixture: a prepared purse, a remote record of the
// price and the prize, and the chain's statics put back after each test.
class ChallengeFixture : public NightPopupFixture {
protected:
    static constexpr int kPrice = 5, kCoins = 300, kDiamonds = 7;

    void SetUp() override {
        NightPopupFixture::SetUp();
        settings.KeepValue(Night::GameController::listIdModeChallenge);
        settings.KeepValue(Night::GameController::currentIndexModeChallenge);
        Prize(kPrice, kCoins, kDiamonds);
    }
    void Prize(int price, int coins, int diamonds) {
        Remote({{"ChallengeRemote", {{"DiamondSpendChallenge", price}, {"CoinReward", coins}, {"DiamondReward", diamonds}}}});
    }
    void Purse(int coins, int diamonds) {
        WritePlain(GameTool::eData::Coin, "{\"value\":" + std::to_string(coins) + "}");
        WritePlain(GameTool::eData::Diamond, "{\"value\":" + std::to_string(diamonds) + "}");
    }
    // The home scene with the challenge popup pushed and its reels settled.
    engine::Ref<Modes::ChallengePopup> OpenChallenge() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("HomeScene"));
        UntilRemoteRead();  // the price and the prize come with it
        Seconds(0.5);
        GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::ChallengePopup);
        auto popup = Screen<Modes::ChallengePopup>(GameTool::eUIName::ChallengePopup);
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return popup;
        EXPECT_TRUE(Until([&] { return !popup->IsDrawing(); }, 12));
        return popup;
    }
    // A chain already running at `index`, as the challenge popup leaves it.
    static void Chain(std::vector<int> modes, int index) {
        Night::GameController::listIdModeChallenge = std::move(modes);
        Night::GameController::currentIndexModeChallenge = index;
        Night::GameController::isPlayChallenge = true;
    }
    // The key night won inside the chain: its progress popup up.
    engine::Ref<Modes::WinChallengeModePopup> WinKeyNight() {
        Start(0, 2);
        UntilRemoteRead();
        Seconds(1);
        Game()->CheckWin(1, Night::GameController::NightTarget());
        EXPECT_TRUE(Until([] { return Showing(GameTool::eUIName::VictoryChallengePopup); }, 8));
        Pump(1);  // its start
        return Screen<Modes::WinChallengeModePopup>(GameTool::eUIName::VictoryChallengePopup);
    }
    int Economy(const std::string& state, const std::string& place) {
        int n = 0;
        for (auto& e : engine::AnalyticsService::Recorded("analytics")) {
            if (e.name != "game_economy") continue;
            bool s = false, p = false;
            for (auto& param : e.params) {
                s = s || param.text == state;
                p = p || param.text == place;
            }
            n += s && p;
        }
        return n;
    }
    static int Prefixed(const std::string& prefix) {
        int n = 0;
        for (auto& e : engine::AnalyticsService::Recorded("analytics")) n += e.name.rfind(prefix, 0) == 0;
        return n;
    }
};
