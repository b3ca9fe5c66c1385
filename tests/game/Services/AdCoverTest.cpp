#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "Services/Connectivity/InternetPopUp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using namespace Tollvar;
using engine::AdFormat;
using engine::AdNetwork;
using engine::Time;

namespace {

// Full-screen ads over the game: the night's clock stands still under them and comes back as the
// game left it.
class AdCoverTest : public AdsFixture {
protected:
    void EnterScene(const std::string& name) {
        engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
        ASSERT_TRUE(engine::SceneManager::LoadScene(name));
        Frames(1);
    }
    // An app-open ad ready for the next return to the foreground (no splash ad, no quiet time).
    void ReadyAppOpen() {
        engine::AdAnswer fill;
        fill.loadDelay = 0;
        for (auto& id : TollvarSettings::Load()->admobAppOpenID) engine::AdScript::SetForUnit(id, fill);
        appOpen->splAdsShowed = true;
        appOpen->LoadAd();
        Pump(3);
        ASSERT_TRUE(appOpen->IsAdAvailable());
        appOpen->lastTimeAdShowed = -1000;
    }
    static void ReturnToForeground() {
        engine::Application::SetFocused(false);
        Frames(1);
        engine::Application::SetFocused(true);
        Pump(3);
    }
};

TEST_F(AdCoverTest, AnAppOpenAdOverTheNightStopsItsClockAndGivesBackWhatTheGameSetMeanwhile) {
    enum class Meanwhile { Nothing, SettingsPause, NoInternetPopup, Resume };
    struct Case {
        std::string scene;
        float before;         // the time scale when the ad appears
        Meanwhile meanwhile;  // what the game does while the ad covers it
        float during, after;
    };
    for (const Case& c : {
             Case{"GamePlayMenu", 1, Meanwhile::Nothing, 0, 1},
             Case{"GamePlayMenu", 0.5f, Meanwhile::Nothing, 0, 0.5f},  // slow motion comes back
             Case{"GamePlayMenu", 1, Meanwhile::SettingsPause, 0, 0},
             Case{"GamePlayMenu", 1, Meanwhile::NoInternetPopup, 0, 0},
             Case{"GamePlayMenu", 0, Meanwhile::Nothing, 0, 0},        // paused before: stays paused
             Case{"GamePlayMenu", 0, Meanwhile::Resume, 0, 1},         // resumed behind the ad
             Case{"HomeScene", 1, Meanwhile::Nothing, 1, 1},           // the menus run on
         }) {
        SCOPED_TRACE(c.scene + " " + std::to_string(c.before) + " " + std::to_string(int(c.meanwhile)));
        EnterScene(c.scene);
        StartAds();
        ReadyAppOpen();
        Time::SetTimeScale(c.before);
        ReturnToForeground();
        ASSERT_NE(AdNetwork::Mobile().ShownAd(), nullptr);
        ASSERT_EQ(AdNetwork::Mobile().ShownAd()->Format(), AdFormat::AppOpen);
        EXPECT_EQ(Time::TimeScale(), c.during);
        switch (c.meanwhile) {
            case Meanwhile::Nothing: break;
            case Meanwhile::SettingsPause: Time::SetTimeScale(0); break;  // what the settings popup does
            case Meanwhile::NoInternetPopup: {
                auto popup = engine::GameObject::Create("NoInternet");
                popup->SetActive(false);
                popup->AddComponent<InternetPopUp>();
                popup->SetActive(true);
                break;
            }
            case Meanwhile::Resume: Time::SetTimeScale(1); break;
        }
        Pump(1);  // the game sets its clock inside a frame; this test did it between two
        double clock = Time::Now();
        PumpSeconds(2);
        EXPECT_EQ(Time::TimeScale(), c.during);
        if (c.during == 0) {
            EXPECT_EQ(Time::Now(), clock);  // the night stood still under the ad
        }
        ASSERT_TRUE(AdNetwork::Mobile().CloseShownAd());   // the ad's own countdown ran on real time
        Pump(3);
        EXPECT_EQ(Time::TimeScale(), c.after);

        Restart();
    }
}

TEST_F(AdCoverTest, AnInterstitialGivesBackAPauseSetBeforeItInsteadOfResuming) {
    EnterScene("GamePlayMenu");
    StartAds();
    admob->_lastTimeShowInterstitial = -1000;
    Time::SetTimeScale(0);  // the settings popup pauses, then asks for the ad
    std::vector<bool> answers;
    api->ShowFull([&](bool f) { answers.push_back(f); }, LocationTracking::setting_back_home);
    PumpSeconds(1.2);
    ASSERT_NE(AdNetwork::Mobile().ShownAd(), nullptr);
    Pump(2);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    ASSERT_TRUE(AdNetwork::Mobile().CloseShownAd());
    Pump(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Time::TimeScale(), 0.f);
}

}  // namespace
