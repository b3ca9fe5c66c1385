/*
 * Drives ad loading, showing and closing through the services object and checks the answers, game
 * clock, sound and logged events that result. A test scripts how the network answers, starts the
 * ads, makes a request and pumps frames, because overlays, countdowns and delayed outcomes need
 * time to pass. Scripts meant for the first loads must be set before StartAds, which sets those
 * loads going. Tests that loop over cases call Restart after each one so that no ad, timer or
 * event carries over. Callbacks collect into vectors, which shows a missing answer as well as a
 * double one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AdsFixture.h"
#include "Services/Ads/IronScrManager.h"
#include "engine/services/ads/MediationSdk.h"

using namespace Tollvar;
using engine::AdFormat;
using engine::AdNetwork;
using Analytics::AnalyticID::LocationTracking;

namespace {

class AdsTest : public AdsFixture {
protected:
    // Loads fail at once, so the gaps between them come from the retry delays alone. The app-open
    // units keep their own answers from the fixture.
    void FailEverything() {
        engine::AdAnswer fail;
        fail.loadDelay = 0;
        fail.fill = false;
        settings.AdDefault(fail);
    }
    // The walk as (index into the settings' list, seconds since the previous load).
    static std::vector<std::pair<int, int>> Walk(AdFormat format, const std::vector<std::string>& ids, size_t count) {
        // Starts at the second load, since each entry needs the one before it for its gap. The
        // first load therefore never appears in the walk, which is why the expected lists begin
        // with index 1.
        std::vector<std::pair<int, int>> walk;
        auto loads = LoadsOf(format);
        for (size_t i = 1; i < loads.size() && walk.size() < count; ++i) {
            // Equal ids (the last two of the list) read as the first of them.
            int index = int(std::find(ids.begin(), ids.end(), loads[i].unitId) - ids.begin());
            // Retries land on frame boundaries, so gaps are rounded to whole seconds. An id that
            // is not in the list would read as the list's length and match no expected entry.
            walk.push_back({index, int(std::lround(loads[i].gameTime - loads[i - 1].gameTime))});
        }
        return walk;
    }
};

TEST_F(AdsTest, FailingInterstitialLoadsWalkTheFourIdsThenBackOffUpTo64Seconds) {
    FailEverything();
    StartAds();
    // The six rounds take 6 x 3 s between ids plus 2 + 4 + 8 + 16 + 32 + 64 s of back-off, 144 s
    // in all, so 200 s covers them.
    PumpSeconds(200);
    auto ids = TollvarSettings::Load()->admobInterstitialID;
    // The settings' last two ids are equal: index 3 reads as 2.
    std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 1}, {2, 1}, {0, 2}, {1, 1}, {2, 1}, {2, 1}, {0, 4},
                                                 {1, 1}, {2, 1}, {2, 1}, {0, 8}, {1, 1}, {2, 1}, {2, 1}, {0, 16},
                                                 {1, 1}, {2, 1}, {2, 1}, {0, 32}, {1, 1}, {2, 1}, {2, 1}, {0, 64}};
    EXPECT_EQ(Walk(AdFormat::Interstitial, ids, expected.size()), expected);
}

TEST_F(AdsTest, FailingRewardedLoadsWalkTheIdsWithBackOffCappedAt16Seconds) {
    FailEverything();
    StartAds();
    PumpSeconds(120);
    auto ids = TollvarSettings::Load()->admobRewardVideoID;
    // The delay before returning to the first id doubles from 2 to 16 and then stays: the fifth
    // round waits 16 again instead of 32.
    std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 1}, {2, 1}, {0, 2},  {1, 1}, {2, 1}, {2, 1}, {0, 4},
                                                 {1, 1}, {2, 1}, {2, 1}, {0, 8},  {1, 1}, {2, 1}, {2, 1}, {0, 16},
                                                 {1, 1}, {2, 1}, {2, 1}, {0, 16}};
    EXPECT_EQ(Walk(AdFormat::Rewarded, ids, expected.size()), expected);
}

TEST_F(AdsTest, ShortIdListsAreWalkedWithinTheirLength) {
    FailEverything();
    StartAds();
    admob->interstitialIDs = {"only-a", "only-b"};
    // The index goes back to 0 together with the new list, so it cannot point past the two entries
    // left.
    admob->currentInterIndexID = 0;
    admob->LoadInterstitial();
    size_t before = LoadsOf(AdFormat::Interstitial).size();
    PumpSeconds(10);
    auto loads = LoadsOf(AdFormat::Interstitial);
    for (size_t i = before; i < loads.size(); ++i) EXPECT_TRUE(loads[i].unitId == "only-a" || loads[i].unitId == "only-b");
    // At least three more loads are more than the list has ids, so the walk must have wrapped
    // round.
    EXPECT_GT(loads.size(), before + 2);
}

TEST_F(AdsTest, TheIntervalCountsGameTimeOnlyAndAnEarlyRequestKeepsTheLoadedAd) {
    StartAds();
    ASSERT_TRUE(admob->interstitial && admob->interstitial->IsLoaded());
    auto loaded = admob->interstitial;
    std::vector<bool> answers;
    // The interval has not passed since the start, so the request is refused inside the call, with
    // no overlay first.
    api->ShowFull([&](bool f) { answers.push_back(f); }, LocationTracking::victory_popup);
    EXPECT_EQ(answers, std::vector<bool>{false});
    PumpSeconds(2);
    EXPECT_EQ(admob->interstitial, loaded) << "a loaded ad waiting for the interval is kept";

    engine::Time::SetTimeScale(0);
    // If paused time counted, these 70 seconds alone would be enough, as the readiness after about
    // 60 seconds of game time shows.
    PumpSeconds(70);  // paused: no game time passes
    engine::Time::SetTimeScale(1);
    EXPECT_FALSE(admob->IsInterAdReady());
    // Together with the 2 seconds before the pause this makes 60 seconds of game time.
    PumpSeconds(58);
    EXPECT_TRUE(admob->IsInterAdReady());
}

TEST_F(AdsTest, AnInterstitialFreezesTheGameFromImpressionToCloseAndTheNextOneLoads) {
    StartAds();
    // Puts the last show far in the past so that the interval does not refuse the request.
    admob->_lastTimeShowInterstitial = -1000;
    std::vector<bool> answers;
    api->ShowFull([&](bool f) { answers.push_back(f); }, LocationTracking::victory_popup);
    PumpSeconds(1.2);  // the loading overlay, then the show
    ASSERT_TRUE(AdNetwork::Mobile().ShownAd());
    Pump(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.f);
    // Counted while the ad is still up, so the growth checked below can only come from the close.
    size_t loadsBefore = LoadsOf(AdFormat::Interstitial).size();
    ASSERT_TRUE(AdNetwork::Mobile().CloseShownAd());
    Pump(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.f);
    EXPECT_GT(LoadsOf(AdFormat::Interstitial).size(), loadsBefore);
}

TEST_F(AdsTest, AnInterstitialThatFailsToShowAnswersFalseAndUnfreezes) {
    StartAds();
    admob->_lastTimeShowInterstitial = -1000;
    engine::AdAnswer failing;
    failing.loadDelay = 0;
    failing.failToShow = true;
    // The ad is already loaded; the script for its unit changes only what happens when it is
    // shown.
    settings.AdUnit(admob->interstitial->UnitId(), failing);
    api->Cover().Begin(AdCover::Interstitial);  // as if an impression had frozen the game
    std::vector<bool> answers;
    api->ShowFull([&](bool f) { answers.push_back(f); }, LocationTracking::victory_popup);
    PumpSeconds(1.2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Because the cover was begun by hand, a scale of 1 here proves that the failed show ended it.
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

// A request left waiting would keep its popup's click blocker up for good.
TEST_F(AdsTest, EveryRequestGetsOneAnswerWhateverHappensToTheAdBehindTheOverlay) {
    // Ways the loaded ad or the request can change while the overlay is still up: the ad is
    // replaced by a new load, the manager's handle is emptied, the ad is destroyed with the handle
    // still set, or a second request arrives.
    enum class Meanwhile { Reloaded, Dropped, Destroyed, NewerRequest };
    struct Case {
        AdFormat format;
        Meanwhile meanwhile;
        std::vector<bool> first;  // the first request's answers
        bool shows;               // an ad is on screen when the overlay ends
    };
    // A reload does no harm, since the replacement is shown for the same request. A newer request
    // takes over the ad: the first is answered false and the second gets the true.
    for (const Case& c : {
             Case{AdFormat::Interstitial, Meanwhile::Reloaded, {true}, true},
             Case{AdFormat::Interstitial, Meanwhile::Dropped, {false}, false},
             Case{AdFormat::Interstitial, Meanwhile::Destroyed, {false}, false},
             Case{AdFormat::Interstitial, Meanwhile::NewerRequest, {false}, true},
             Case{AdFormat::Rewarded, Meanwhile::Reloaded, {true}, true},
             Case{AdFormat::Rewarded, Meanwhile::Dropped, {false}, false},
             Case{AdFormat::Rewarded, Meanwhile::Destroyed, {false}, false},
             Case{AdFormat::Rewarded, Meanwhile::NewerRequest, {false}, true},
         }) {
        bool inter = c.format == AdFormat::Interstitial;
        SCOPED_TRACE(std::string(inter ? "interstitial " : "rewarded ") + std::to_string(int(c.meanwhile)));
        StartAds();
        admob->_lastTimeShowInterstitial = -1000;
        std::vector<bool> first, second;
        // Each request writes to its own vector, so an answer that reaches the wrong request shows
        // up.
        auto ask = [&](std::vector<bool>& into) {
            auto callback = [&into](bool f) { into.push_back(f); };
            if (inter)
                api->ShowFull(callback, LocationTracking::victory_popup);
            else
                api->ShowReward(callback, LocationTracking::revive_popup);
        };
        ask(first);
        PumpSeconds(0.5);  // behind the loading overlay
        ASSERT_EQ(AdNetwork::Mobile().ShownAd(), nullptr);
        // A reference to the manager's own handle, so the reset below empties what the manager
        // holds and not a copy.
        auto& ad = inter ? admob->interstitial : admob->rewardedAd;
        switch (c.meanwhile) {
            case Meanwhile::Reloaded: inter ? admob->LoadInterstitial() : admob->LoadRewardAd(); break;
            case Meanwhile::Dropped: ad.reset(); break;
            case Meanwhile::Destroyed: ad->Destroy(); break;
            case Meanwhile::NewerRequest: ask(second); break;
        }
        // With the half second before it this makes 1.5 s, enough for the overlay to end and the
        // ad to appear.
        PumpSeconds(1);
        EXPECT_EQ(AdNetwork::Mobile().ShownAd() != nullptr, c.shows);
        if (c.shows) {
            PumpSeconds(1.1);  // a rewarded ad's countdown
            ASSERT_TRUE(AdNetwork::Mobile().CloseShownAd());
        }
        // Leaves time for the rewarded outcome, which comes half a second after the close.
        PumpSeconds(1);
        EXPECT_EQ(first, c.first);
        if (c.meanwhile == Meanwhile::NewerRequest) EXPECT_EQ(second, std::vector<bool>{true});
        EXPECT_FALSE(api->loadingObj->ActiveSelf());
        // Whatever happened to the ad, the overlay must be gone and the clock running again, also
        // where no ad was shown.
        EXPECT_EQ(engine::Time::TimeScale(), 1.f);

        Restart();
    }
}

// A new rewarded request within the half second after a close does not take the closed ad's
// outcome, and the closed ad's request gets it at once.
TEST_F(AdsTest, ARewardedRequestRightAfterACloseKeepsBothOutcomesApart) {
    StartAds();
    std::vector<bool> first, second;
    api->ShowReward([&](bool f) { first.push_back(f); }, LocationTracking::revive_popup);
    // Long enough for the loading overlay and the one-second countdown after it.
    PumpSeconds(2.2);
    ASSERT_TRUE(AdNetwork::Mobile().CloseShownAd());
    Pump(2);
    // The ad is closed but its outcome is still held back; the second request has to arrive in
    // this gap.
    ASSERT_TRUE(first.empty());
    engine::AdAnswer none;
    none.fill = false;
    engine::AdScript::SetDefault(none);
    // With the loaded ad dropped and new loads finding nothing, the second request has no ad to
    // show and must fail.
    admob->rewardedAd.reset();
    api->ShowReward([&](bool f) { second.push_back(f); }, LocationTracking::more_time_popup);
    // No frame runs between the request and these checks, so both answers come from inside the
    // ShowReward call.
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
    // Runs past the moment when the held-back outcome was due, to show that neither request is
    // answered a second time.
    PumpSeconds(1);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
}

TEST_F(AdsTest, RewardedOutcomeArrivesHalfASecondOfRealTimeAfterTheClose) {
    for (bool earn : {true, false}) {
        SCOPED_TRACE(earn ? "earned" : "closed early");
        engine::AdAnswer answer;
        answer.loadDelay = 0;
        answer.earn = earn;
        settings.AdDefault(answer);
        // The countdown is set to 0 for the unearned case, so the ad can be closed without waiting
        // for a reward.
        settings.RewardedCountdown(earn ? 1 : 0);
        StartAds();
        std::vector<bool> answers;
        api->ShowReward([&](bool f) { answers.push_back(f); }, LocationTracking::revive_popup);
        PumpSeconds(1.1);
        ASSERT_TRUE(AdNetwork::Mobile().ShownAd());
        EXPECT_EQ(engine::Time::TimeScale(), 0.f);
        PumpSeconds(1.1);  // the countdown: the reward (when earned) and the close button
        ASSERT_TRUE(AdNetwork::Mobile().CloseShownAd());
        Pump(2);
        // The clock runs again right after the close, while the answer is still held back.
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(engine::Time::TimeScale(), 1.f);
        PumpSeconds(0.5);
        EXPECT_EQ(answers, std::vector<bool>{earn});
        auto names = Names();
        // Gives an event's place in the log, or the number of names when it is absent. The last
        // check uses that to tell whether completion was logged, which must happen just for the
        // earned case.
        auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
        EXPECT_LT(at("ads:request"), at("Reward_Impression"));
        EXPECT_LT(at("Reward_Impression"), at("ads:show_success"));
        EXPECT_LT(at("ads:show_success"), at("ads:close"));
        EXPECT_EQ(at("ads:completed") < long(names.size()), earn);

        Restart();
    }
}

TEST_F(AdsTest, PaidMicrosBecomeRevenueEventsWithTheirParametersInOrder) {
    StartAds();
    std::vector<bool> answers;
    api->ShowReward([&](bool f) { answers.push_back(f); }, LocationTracking::revive_popup);
    PumpSeconds(1.2);
    auto events = Events();
    auto revenue = std::find_if(events.begin(), events.end(), [](auto& e) { return e.name == "applovin_revenue"; });
    // The iterator is read below only once the event is known to exist.
    ASSERT_NE(revenue, events.end());
    ASSERT_EQ(revenue->params.size(), 4u);
    EXPECT_EQ(revenue->params[0].name, "ad_platform");
    EXPECT_EQ(revenue->params[0].text, "admod");
    EXPECT_EQ(revenue->params[1].text, "rewardads");
    EXPECT_EQ(revenue->params[2].name, "currency");
    EXPECT_EQ(revenue->params[3].name, "value");
    EXPECT_EQ(revenue->params[3].kind, engine::AnalyticsParam::Kind::Double);
    // Ad values come in millionths of the currency unit: 2500 micros make 0.0025.
    EXPECT_DOUBLE_EQ(revenue->params[3].number, 0.0025);
    auto attribution = Events("attribution");
    auto af = std::find_if(attribution.begin(), attribution.end(), [](auto& e) { return e.name == "ad_revenue"; });
    ASSERT_NE(af, attribution.end());
    EXPECT_EQ(af->params[0].text, "admod");
    EXPECT_EQ(af->params[3].text, "USD");
}

TEST_F(AdsTest, ABannerThatLoadsAfterTheHideIsNotShown) {
    StartAds();
    engine::AdAnswer slow;
    slow.loadDelay = 1;
    // The one-second load is still running when the hide arrives, and the 2 seconds pumped
    // afterwards let it finish.
    settings.AdUnit(TollvarSettings::Load()->admobBannerID[0], slow);
    api->ShowBanner(BannerPosition::Bottom, LocationTracking::main_menu);
    api->HideBanner();
    PumpSeconds(2);
    EXPECT_EQ(AdNetwork::Mobile().BannersShowing(), 0);
    EXPECT_FALSE(API::IsBannerShowing);

    // A hide stops only the request before it: a later show must bring the banner up again.
    api->ShowBanner(BannerPosition::Top, LocationTracking::main_menu);
    PumpSeconds(2);
    EXPECT_EQ(AdNetwork::Mobile().BannersShowing(), 1);
    EXPECT_TRUE(admob->isShowingBanner);
}

TEST_F(AdsTest, TheBannersClickThroughIsLoggedAndItsCloseMarksTheBannerDown) {
    StartAds();
    admob->ShowAdsBanner(BannerPosition::Bottom, LocationTracking::main_menu, nullptr);
    Pump(3);
    ASSERT_TRUE(admob->isShowingBanner);
    // The click names the edge the banner was placed on. It opens and closes the ad's page, and
    // that close event clears the showing flag, with no call to hide the banner.
    ASSERT_TRUE(AdNetwork::Mobile().ClickBanner(engine::AdBannerEdge::Bottom));
    Pump(2);
    EXPECT_TRUE(log.Contains("HandleAdOpened event received"));
    EXPECT_TRUE(log.Contains("HandleAdClosed event received"));
    EXPECT_FALSE(admob->isShowingBanner);
}

TEST_F(AdsTest, TheSplashAdShowsOnlyWhenItsLoadEndsInsideTheFirstSixSeconds) {
    // One delay on each side of the six seconds; the units' own script replaces the fixture's
    // empty answer for app-open ads.
    for (float delay : {2.f, 7.f}) {
        SCOPED_TRACE(delay);
        engine::AdAnswer answer;
        answer.loadDelay = delay;
        for (auto& id : TollvarSettings::Load()->admobAppOpenID) settings.AdUnit(id, answer);
        StartAds();
        PumpSeconds(delay + 0.5);
        auto shown = AdNetwork::Mobile().ShownAd();
        EXPECT_EQ(shown != nullptr && shown->Format() == AdFormat::AppOpen, delay < 6);
        // The flag is set in both cases, so it tells that the splash moment is over, not that an
        // ad was seen.
        EXPECT_TRUE(appOpen->splAdsShowed);

        Restart();
    }
}

TEST_F(AdsTest, ForegroundReturnsRespectTheQuietTimeAndTheAdsAge) {
    engine::AdAnswer answer;
    answer.loadDelay = 0;
    for (auto& id : TollvarSettings::Load()->admobAppOpenID) settings.AdUnit(id, answer);
    StartAds();
    PumpSeconds(0.3);
    ASSERT_NE(AdNetwork::Mobile().ShownAd(), nullptr);
    ASSERT_EQ(AdNetwork::Mobile().ShownAd()->Format(), AdFormat::AppOpen);
    AdNetwork::Mobile().CloseShownAd();  // the splash ad
    // Gives the next ad time to load after the splash ad closes; the steps below need one ready.
    Pump(8);
    ASSERT_TRUE(appOpen->IsAdAvailable());

    // Within 20 s of the last ad: nothing.
    engine::Application::SetFocused(false);
    // Both focus changes happen between two frames; the pump after them gives the return time to
    // take effect.
    engine::Application::SetFocused(true);
    Pump(2);
    EXPECT_EQ(AdNetwork::Mobile().ShownAd(), nullptr);

    // Later, but the ad is four hours old: a new load instead of a show.
    PumpSeconds(21);
    // The clock function is shared by the whole class, so the real one is kept and put back after
    // the check.
    auto realNow = AppOpenAdManager::utcNow;
    // Calls the saved clock rather than itself and moves it 4 h 1 min ahead, just past the age
    // limit, without touching the game's time.
    AppOpenAdManager::utcNow = [realNow] { return realNow() + std::chrono::hours(4) + std::chrono::minutes(1); };
    size_t loads = LoadsOf(AdFormat::AppOpen).size();
    engine::Application::SetFocused(false);
    engine::Application::SetFocused(true);
    Pump(1);
    EXPECT_EQ(AdNetwork::Mobile().ShownAd(), nullptr);
    EXPECT_GT(LoadsOf(AdFormat::AppOpen).size(), loads);
    AppOpenAdManager::utcNow = realNow;

    // A fresh ad after the quiet time shows.
    Pump(3);
    // The clock is back to normal and the load started by the previous return has finished, so
    // this return finds a fresh ad.
    engine::Application::SetFocused(false);
    engine::Application::SetFocused(true);
    Pump(2);
    ASSERT_NE(AdNetwork::Mobile().ShownAd(), nullptr);
    EXPECT_EQ(AdNetwork::Mobile().ShownAd()->Format(), AdFormat::AppOpen);
}

TEST_F(AdsTest, MediationBannerPositionsShowsAndImpressions) {
    StartAds();
    auto iron = api->GetGameObject()->AddComponent<IronScrManager>();
    // From here the services object points at the mediation manager, while the test calls that
    // manager directly.
    api->adsManager = iron;
    iron->Init(*api->GetApiInfor());
    Frames(3);
    iron->_lastTimeShowInterstitial = -1000;
    // Drops the events logged during start-up so that the counts of one below cover this show
    // alone.
    engine::AnalyticsService::ClearRecorded();

    ASSERT_TRUE(engine::MediationSdk::IsInterstitialReady());
    ASSERT_TRUE(iron->IsInterAdReady());
    std::vector<bool> answers;
    iron->ShowAdsInterstitial([&](bool f) { answers.push_back(f); }, LocationTracking::victory_popup, nullptr);
    EXPECT_TRUE(answers.empty());
    PumpSeconds(1.2);
    ASSERT_NE(AdNetwork::Mediation().ShownAd(), nullptr);
    EXPECT_EQ(tracking->adsType, 2);
    auto names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "mendiation_revenue"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ad_impression"), 1);
    AdNetwork::Mediation().CloseShownAd();
    Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);

    // Counts afresh from the network's record at each call, so two results can be compared.
    auto bannerLoads = [] {
        return std::count_if(AdNetwork::Mediation().Loads().begin(), AdNetwork::Mediation().Loads().end(),
                             [](auto& l) { return l.format == AdFormat::Banner; });
    };
    auto before = bannerLoads();
    AnalyticMap extras = {{"slot", std::string("menu")}};
    iron->ShowAdsBanner(BannerPosition::Top, LocationTracking::main_menu, &extras);
    EXPECT_EQ(bannerLoads(), before + 1);  // the other position: destroyed and loaded again
    // Same position as the banner already there, so it is reused and the load count stays put.
    iron->ShowAdsBanner(BannerPosition::Top, LocationTracking::main_menu, &extras);
    EXPECT_EQ(bannerLoads(), before + 1);
    Frames(2);
    EXPECT_EQ(AdNetwork::Mediation().BannersShowing(), 1);
    engine::AnalyticsService::ClearRecorded();
    // Raises the click event by hand. The extras given with the show come after the three fixed
    // parameters, so the manager has to keep them until a click.
    iron->BannerAdClickedEvent();
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].params[0].text, "banner");
    EXPECT_EQ(Events()[0].params[1].text, "click");
    EXPECT_EQ(Events()[0].params[2].text, "main_menu");
    EXPECT_EQ(Events()[0].params[3].name, "slot");
}

}  // namespace

// The desktop's own mode shows a full-screen ad only when a player asks for one (a rewarded
// button); "fill" shows every ad as a phone build does: the returning player's splash ad and the
// interstitial too.
TEST_F(AdsTest, OnTheDesktopOnlyAskedForAdsShowWhileFillShowsEveryAdAsAPhoneDoes) {
    // Both modes run the same steps; only the splash ad and the interstitial may differ, and the
    // rewarded ad must show in both.
    for (std::string mode : {TestSettings::kAdsAsked, TestSettings::kAdsFill}) {
        SCOPED_TRACE(mode);
        bool everyAd = mode == TestSettings::kAdsFill;
        settings.AdMode(mode);
        engine::AdAnswer quick;
        quick.loadDelay = 0;
        settings.AdDefault(quick);
        StartAds();
        PumpSeconds(0.5);
        auto& network = AdNetwork::Mobile();
        EXPECT_EQ(network.ShownCount(AdFormat::AppOpen), everyAd ? 1 : 0);
        // The desktop mode has nothing to close here; in the other mode an open splash ad would be
        // in the way of the interstitial.
        if (network.ShownAd()) network.CloseShownAd();
        Pump(3);

        admob->_lastTimeShowInterstitial = -1000;
        std::vector<bool> interstitial;
        api->ShowFull([&](bool f) { interstitial.push_back(f); }, LocationTracking::victory_popup);
        PumpSeconds(1.2);
        EXPECT_EQ(network.ShownCount(AdFormat::Interstitial), everyAd ? 1 : 0);
        if (network.ShownAd()) network.CloseShownAd();
        Pump(3);
        // A suppressed interstitial still answers, with false, so the caller is not left waiting.
        EXPECT_EQ(interstitial, std::vector<bool>{everyAd});

        std::vector<bool> reward;
        api->ShowReward([&](bool f) { reward.push_back(f); }, LocationTracking::revive_popup);
        PumpSeconds(1.2);
        ASSERT_NE(network.ShownAd(), nullptr);
        EXPECT_EQ(network.ShownAd()->Format(), AdFormat::Rewarded);
        PumpSeconds(1.1);  // the countdown
        ASSERT_TRUE(network.CloseShownAd());
        // Slightly more than the half second for which a rewarded outcome is held back.
        PumpSeconds(0.6);
        EXPECT_EQ(reward, std::vector<bool>{true});

        Restart();
    }
}
