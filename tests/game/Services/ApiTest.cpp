/*
 * Checks the facade that stands between the game and an ad network: when it passes a request on,
 * when it refuses, and how often the game gets an answer. The fake manager stores the callbacks it
 * is given, so a test decides when, and how many times, the network answers. A test sets the
 * record and the consent state first, then calls StartApi, asks for something and compares the
 * answers with what reached the manager. Time passes by running frames, 60 to a second. The
 * remaining tests cover review requests, installed applications, the loading overlay and the sheet
 * parser.
 */
#include <gtest/gtest.h>

#include "GameTool/Events/EventDispatcher.h"
#include "ServicesFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Reachability.h"
#include "engine/services/PackageManager.h"
#include "engine/services/StoreReview.h"

using namespace Tollvar;
using Tollvar::Analytics::AnalyticID::LocationTracking;

namespace {

// An ad network whose answers the test scripts.
class FakeAdsManager : public AdsManager {
public:
    void Init(const ApiInfor&) override { ++inits; }
    void ShowAdsBanner(BannerPosition position, LocationTracking place, const AnalyticMap*) override {
        banners.push_back({position, place});
    }
    void ShowAdsReward(AdCallback callback, LocationTracking, const AnalyticMap*) override {
        // Callbacks are kept in order of request and stay after being called, so a test can answer
        // an old request late or answer one twice.
        rewardCallbacks.push_back(std::move(callback));
    }
    bool IsRewardAdReady() override { return rewardReady; }
    void ShowAdsInterstitial(AdCallback callback, LocationTracking, const AnalyticMap*) override {
        interCallbacks.push_back(std::move(callback));
    }

    int inits = 0;
    bool rewardReady = false;
    std::vector<std::pair<BannerPosition, LocationTracking>> banners;
    std::vector<AdCallback> rewardCallbacks;
    std::vector<AdCallback> interCallbacks;
};

class ApiTest : public ServicesFixture {
protected:
    // The facade with the given editor record and, unless told otherwise, a fake network.
    void StartApi(ApiInfor record, bool withManager = true) {
        // The record and the manager are assigned before the first frame runs, so the facade's
        // start-up work finds them. Anything a test wants in force at start-up, such as consent,
        // has to be set before this call.
        tracking = engine::GameObject::Create("TrackingManager")->AddComponent<Analytics::TrackingManager>();
        api = engine::GameObject::Create("API")->AddComponent<API>();
        api->ApiInforAndroid = record;
        if (withManager) {
            manager = api->GetGameObject()->AddComponent<FakeAdsManager>();
            api->adsManager = manager;
        }
        Frames(2);
    }
    static ApiInfor Allowing() {
        ApiInfor record;
        record.IsUseBanner = record.IsUseInterstitial = true;
        return record;
    }
    // Every answer the callback gets.
    struct Answers {
        // A list rather than one flag, so that a second answer shows up as a second element.
        std::vector<bool> got;
        AdCallback Callback() {
            // The callback points at this object, so the Answers has to outlive the request and
            // must not be moved or copied after Callback() is called.
            return [this](bool flag) { got.push_back(flag); };
        }
    };

    // The five-second banner belongs to the menus.
    void EnterMenuScene() {
        engine::SceneManager::RegisterScene("HomeScene", [](engine::Scene&) {});
        ASSERT_TRUE(engine::SceneManager::LoadScene("HomeScene"));
        // The profile is created anew after the scene has loaded. Consent therefore has to be set
        // after this helper, because values set on the earlier profile would not be seen through
        // this pointer.
        profile = engine::GameObject::Create("GameData")->AddComponent<GameTool::GameData>();
    }

    engine::Ref<FakeAdsManager> manager;
};

TEST_F(ApiTest, TheFiveSecondBannerIsNotAskedForOutsideTheMenus) {
    engine::SceneManager::RegisterScene("GamePlayMenu", [](engine::Scene&) {});
    ASSERT_TRUE(engine::SceneManager::LoadScene("GamePlayMenu"));
    StartApi(Allowing());
    // Five seconds plus two frames of margin, 302 frames in all.
    Frames(5 * 60 + 2);
    EXPECT_TRUE(manager->banners.empty());
}

TEST_F(ApiTest, InterstitialGatesRefuseAtOnceInOrder) {
    struct Case {
        const char* name;
        bool useInterstitial, online, editor, withManager;
        bool reachesManager;
    };
    // A refusing row fails a single condition and passes the others, so the refusal can be put
    // down to that gate.
    const Case cases[] = {
        {"all pass", true, true, false, true, true},
        {"switched off", false, true, false, true, false},
        {"offline", true, false, false, true, false},
        {"editor fake mode", true, true, true, true, false},
        {"no manager", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Engine state outlives a row, so the application is reset and the settings and the
        // profile are put back before the next one.
        engine::Application::Reset();
        engine::Application::SetHeadless(true);
        settings.Setting(TestSettings::kDataDir, folder.Path());
        settings.AnalyticsFile(false);
        settings.Reachable(true);
        profile = engine::GameObject::Create("GameData")->AddComponent<GameTool::GameData>();
        ApiInfor record = Allowing();
        record.IsUseInterstitial = c.useInterstitial;
        // Written in both cases, so that the value from the fake mode row does not carry over to
        // the next one.
        settings.Setting(TestSettings::kEditor, c.editor ? "1" : "");
        if (!c.online) settings.Reachable(false);
        StartApi(record, c.withManager);
        Answers answers;
        api->ShowFull(answers.Callback(), LocationTracking::victory_popup);
        if (!c.reachesManager) {
            // No frames run between the request and this check, so the refusal has to come from
            // within ShowFull itself, once.
            EXPECT_EQ(answers.got, std::vector<bool>{false});
            if (manager != nullptr) {
                EXPECT_TRUE(manager->interCallbacks.empty());
            }
            continue;
        }
        ASSERT_EQ(manager->interCallbacks.size(), 1u);
        // An accepted request stays unanswered until the network calls back.
        EXPECT_TRUE(answers.got.empty());
        manager->interCallbacks[0](true);
        manager->interCallbacks[0](true);  // a network that answers twice still calls back once
        EXPECT_EQ(answers.got, std::vector<bool>{true});
    }
}

TEST_F(ApiTest, RewardedOutcomesAnswerOnceAndSuccessPostsUpdateData) {
    int updates = 0;
    // The dispatcher is shared by the process and the listener refers to a local counter, so the
    // same handle is kept to unregister it before the test ends.
    auto counter = GameTool::EventCallback::Of(nullptr, [&](engine::Component*, const std::any&) { ++updates; });
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::UpdateData, counter);

    StartApi(Allowing());
    Answers earned, closedEarly;
    api->ShowReward(earned.Callback(), LocationTracking::revive_popup);
    ASSERT_EQ(manager->rewardCallbacks.size(), 1u);
    // The overlay is put up by hand so that the check below can show that the network's answer
    // takes it down.
    api->ActiveLoading(true, "LOADING...");
    manager->rewardCallbacks[0](true);
    EXPECT_EQ(earned.got, std::vector<bool>{true});
    EXPECT_FALSE(api->loadingObj->ActiveSelf());
    // How many times UpdateData is posted is left open, at least once. The count serves as the
    // baseline for the failed view, which must add nothing.
    int afterEarned = updates;
    EXPECT_GE(afterEarned, 1);

    api->ShowReward(closedEarly.Callback(), LocationTracking::revive_popup);
    manager->rewardCallbacks[1](false);
    // The first answer settles the request. A later true gives no reward and posts no UpdateData.
    manager->rewardCallbacks[1](true);
    EXPECT_EQ(closedEarly.got, std::vector<bool>{false});
    EXPECT_EQ(updates, afterEarned);

    // The request was sent to analytics first.
    auto events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].name, "ads");
    // Parameters of "ads" come as type, state, location, so index 1 is the state.
    EXPECT_EQ(events[0].params[1].text, "request");
    GameTool::EventDispatcher::RemoveListener(GameTool::EventID::UpdateData, counter);
}

TEST_F(ApiTest, ANewerRewardedRequestAnswersTheOlderOneWithFalseFirst) {
    StartApi(Allowing());
    Answers first, second;
    api->ShowReward(first.Callback(), LocationTracking::spin_popup);
    api->ShowReward(second.Callback(), LocationTracking::spin_popup);
    // The older request is answered as soon as it is replaced, before the network has said
    // anything.
    EXPECT_EQ(first.got, std::vector<bool>{false});
    ASSERT_EQ(manager->rewardCallbacks.size(), 2u);
    manager->rewardCallbacks[0](true);  // the network answers the replaced request late
    EXPECT_EQ(first.got, std::vector<bool>{false});
    // A late answer stays tied to the request it was made for; it does not reach the newer one.
    EXPECT_TRUE(second.got.empty());
    manager->rewardCallbacks[1](true);
    EXPECT_EQ(second.got, std::vector<bool>{true});
}

TEST_F(ApiTest, RewardedWithoutAManagerOrInFakeModeAnswersAtOnce) {
    StartApi(Allowing(), false);
    Answers none;
    api->ShowReward(none.Callback(), LocationTracking::revive_popup);
    EXPECT_EQ(none.got, std::vector<bool>{false});
    EXPECT_FALSE(api->IsRewardLoaded());

    // The setting is changed while the facade is running, so it has to be read at the time of the
    // request. There is still no manager, which shows that fake mode is decided first. Here it
    // answers true, where an interstitial in fake mode gets false.
    settings.Setting(TestSettings::kEditor, "1");
    Answers fake;
    api->ShowReward(fake.Callback(), LocationTracking::revive_popup);
    EXPECT_EQ(fake.got, std::vector<bool>{true});
    EXPECT_TRUE(api->IsRewardLoaded());
}

TEST_F(ApiTest, ConsentPendingKeepsAdsUninitialisedAndTheFiveSecondBannerWaitsForTheAnswer) {
    EnterMenuScene();
    ApiInfor record = Allowing();
    record.UseGDPR = true;
    API::IsBannerShowing = false;  // shared by every facade of the process
    StartApi(record);
    EXPECT_EQ(manager->inits, 0);
    Frames(5 * 60 + 2);
    EXPECT_EQ(manager->inits, 0);
    EXPECT_TRUE(manager->banners.empty());  // asked for, but nothing reaches the network yet
    EXPECT_FALSE(API::IsBannerShowing);
    Answers inter, reward;
    api->ShowFull(inter.Callback(), LocationTracking::victory_popup);
    api->ShowReward(reward.Callback(), LocationTracking::revive_popup);
    // Full-screen requests made while consent is pending are refused and forgotten. The banner
    // differs: its request is kept and goes out after the answer.
    EXPECT_EQ(inter.got, std::vector<bool>{false});
    EXPECT_EQ(reward.got, std::vector<bool>{false});
    EXPECT_TRUE(manager->interCallbacks.empty());
    EXPECT_TRUE(manager->rewardCallbacks.empty());

    profile->SetGDPRShowed(true);  // the consent screen answered
    // One frame is enough for the facade to notice the answer, initialise the network and send the
    // waiting banner request.
    Frames(1);
    EXPECT_EQ(manager->inits, 1);
    ASSERT_EQ(manager->banners.size(), 1u);
    EXPECT_EQ(manager->banners[0].first, BannerPosition::Bottom);
    EXPECT_EQ(manager->banners[0].second, LocationTracking::main_menu);
    EXPECT_TRUE(API::IsBannerShowing);
}

TEST_F(ApiTest, WithoutConsentTheAdsInitialiseOnceAndNonPersonalised) {
    EnterMenuScene();
    // Set before the facade starts, because the network is initialised during StartApi. Refused
    // consent does not stop the ads; it marks them as non-personalised, and the banner still
    // comes.
    profile->SetGDPR(false);
    StartApi(Allowing());
    EXPECT_EQ(manager->inits, 1);
    EXPECT_TRUE(manager->nonPersonalizedAds);
    Frames(5 * 60 + 2);
    EXPECT_EQ(manager->inits, 1);
    EXPECT_EQ(manager->banners.size(), 1u);
}

TEST_F(ApiTest, FirstLaunchIsMarkedOnce) {
    EXPECT_FALSE(profile->FirstOpen());
    StartApi(Allowing());
    // FirstOpen() turns true once the first launch has been recorded, so it does not mean that
    // this run is the first. firstLaunchThisRun tells that.
    EXPECT_TRUE(profile->FirstOpen());
    EXPECT_TRUE(API::firstLaunchThisRun);
}

TEST_F(ApiTest, ReviewIsAskedOnlyAfterTheFirstVictoryAndAFailedRequestChangesNothing) {
    StartApi(Allowing());
    // The count has to be exactly 1: with two victories nothing is asked. The frames after a
    // request give it time to finish.
    profile->SetVictoryCount(2);
    api->RequestReview();
    Frames(2);
    EXPECT_FALSE(profile->Rated());

    profile->SetVictoryCount(1);
    engine::StoreReview::SetScriptedError("no store");
    api->RequestReview();
    Frames(2);
    // After a failed request the profile stays unrated, so the next call can try again. Of the
    // three calls here, the last is the one counted as a launch.
    EXPECT_FALSE(profile->Rated());

    engine::StoreReview::SetScriptedError("");
    api->RequestReview();
    Frames(2);
    EXPECT_TRUE(profile->Rated());
    EXPECT_EQ(engine::StoreReview::LaunchCount(), 1);
}

TEST_F(ApiTest, InstalledApplicationTest) {
    StartApi(Allowing());
    EXPECT_FALSE(api->IsAppInstalled("com.example.other"));
    EXPECT_TRUE(log.Contains("********* null com.example.other"));
    engine::PackageManager::SetInstalled("com.example.other", true);
    EXPECT_TRUE(api->IsAppInstalled("com.example.other"));
    // The package is still set as installed, but a failing query wins: the error is logged and the
    // answer is false.
    engine::PackageManager::SetScriptedError("denied");
    EXPECT_FALSE(api->IsAppInstalled("com.example.other"));
    EXPECT_TRUE(log.Contains("exceptiondenied"));
}

TEST_F(ApiTest, TheLoadingOverlayShowsForItsTimeThenRunsTheCallback) {
    ApiInfor record = Allowing();
    record.TimeLoading = 0.5f;
    StartApi(record);
    bool done = false;
    api->ShowLoading([&] { done = true; });
    EXPECT_TRUE(api->loadingObj->ActiveSelf());
    // 0.5 s is 30 frames. After 20 the callback must still be waiting; after 35 it has run and the
    // overlay is gone.
    Frames(20);
    EXPECT_FALSE(done);
    Frames(15);
    EXPECT_TRUE(done);
    EXPECT_FALSE(api->loadingObj->ActiveSelf());
}

TEST(ApiSheetTest, RowsStopAtTheFirstEmptyFirstCell) {
    // The third row starts with an empty cell and ends the sheet, so "f,g" after it is not read.
    // The "d" checked below also shows that the carriage return is stripped.
    auto rows = API::ParseSheet("a,b\r\nc,d\n,e\nf,g\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"c", "d"}));
}

}  // namespace
