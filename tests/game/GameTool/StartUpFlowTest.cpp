/*
 * Plays the start-up from the splash scene to home on the fixed clock and checks which scene,
 * curtain, panel or popup is up at given moments. Three conditions steer the path: whether the
 * remote record has been read, whether the network is reachable, and whether that record asks for
 * consent. Tests set these through the fixture, usually before Start(), then advance frames and
 * click buttons by name. Tests with several cases call Restart() so that no saved answer or
 * profile carries over to the next case.
 */
#include <gtest/gtest.h>

#include "Home/HomeMenu.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Services/Connectivity/InternetChecker.h"
#include "Services/Connectivity/NetworkManager.h"
#include "GameTool/Screens/ToastMgr.h"
#include "Services/FirebaseRemote.h"
#include "StartUpFlowFixture.h"
#include "support/RemoteRead.h"
#include "engine/services/AttributionService.h"
#include "engine/services/MessagingService.h"
#include "engine/services/ads/AdNetwork.h"

using namespace GameTool;

namespace {
// Asks IsInstanceValid before Instance(), so a scene without the manager gives an empty handle,
// which Shown() reads as not shown.
engine::Ref<engine::GameObject> Panel() {
    return Tollvar::NetworkManager::IsInstanceValid() ? Tollvar::NetworkManager::Instance()->panel
                                                      : engine::Ref<engine::GameObject>();
}
engine::Ref<engine::GameObject> Consent() {
    return SplashSceneManager::IsInstanceValid() ? SplashSceneManager::Instance()->gdpr : engine::Ref<engine::GameObject>();
}
}  // namespace

TEST_F(StartUpFlowFixture, AFirstStartReachesHomeBehindTheCurtainAndAsksForTheProfilePopup) {
    Start();
    UntilRemoteRead();  // a frame or so: the splash moves on only once the record is read
    // Seconds() turns time into whole frames: 4.9 s is 294 frames, just short of the 5 s mark, and
    // the 24 frames of the next step carry the run to about 5.3 s.
    Seconds(4.9);
    EXPECT_EQ(Active(), "SplashScene");
    EXPECT_FALSE(CurtainShowing());
    Seconds(0.4);  // the splash asked for home at 5 s: the curtain is in and its bar fills
    EXPECT_TRUE(CurtainShowing());
    EXPECT_TRUE(SceneLoadManager::Instance()->isLoading);
    EXPECT_EQ(Active(), "SplashScene");
    // Reaches about 7.3 s, which leaves time for the bar to fill, the scene to change and the
    // curtain to go.
    Seconds(2);
    EXPECT_EQ(Active(), "HomeScene");
    EXPECT_FALSE(CurtainShowing());
    EXPECT_FALSE(SceneLoadManager::Instance()->isLoading);
    EXPECT_TRUE(log.Contains("Scene HomeScene is loading..."));
    EXPECT_TRUE(HomeMenu::IsInstanceValid() && HomeMenu::Instance()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(CanvasManager::Instance()->IsShowing(eUIName::FirstEditProfilePopup));  // the first-run profile popup
    EXPECT_FALSE(SplashSceneManager::canShowProfile);                     // consumed once
    EXPECT_FALSE(log.Contains("Moregame_Impression"));                    // never on the first open
    EXPECT_TRUE(Recorded("game_screen"));
    EXPECT_TRUE(Recorded("splash_to_home"));
    EXPECT_FALSE(Shown(Consent()));
}

TEST_F(StartUpFlowFixture, OfflineTheSplashWaitsOnThePanelAndARetryOnlineMovesOn) {
    struct Case {
        int levelUnlocked;
        std::string loads;
    };
    // The unlocked level picks the destination: 1 leads to home, 0 straight to the game scene.
    for (const Case& c : {Case{1, "HomeScene"}, Case{0, "GamePlayMenu"}}) {
        SCOPED_TRACE(c.loads);
        Restart();
        settings.Reachable(false);
        Start();
        // Has to follow Start(), since the splash scene is what creates GameData, and to come
        // before the retry that reads the level.
        GameData::Instance()->SetLevelUnlocked(c.levelUnlocked);
        // Well past the 5 s at which an online splash would have moved on, so it is the panel that
        // holds it.
        Seconds(8);
        EXPECT_EQ(Active(), "SplashScene");
        EXPECT_TRUE(Shown(Panel()));
        ASSERT_EQ(Click("RetryButton"), "");
        Seconds(0.3);
        EXPECT_TRUE(Shown(Panel()));  // still offline: the panel again
        settings.Reachable(true);
        ASSERT_EQ(Click("RetryButton"), "");
        Seconds(2);
        EXPECT_FALSE(Shown(Panel()));
        // The log line is checked for both destinations, while the active scene is compared only
        // for home. The line carries the scene name, so each pass looks for its own load.
        EXPECT_TRUE(log.Contains("Scene " + c.loads + " is loading..."));
        EXPECT_FALSE(SceneLoadManager::Instance()->isLoading);  // also when the scene does not exist yet
        if (c.loads == "HomeScene") EXPECT_EQ(Active(), "HomeScene");
        EXPECT_FALSE(Shown(Consent()));
    }
}

TEST_F(StartUpFlowFixture, ConsentRequiredStaysUntilAnsweredAndEitherAnswerIsSavedAndGoesHome) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        Restart();
        RequireConsent();
        Start();
        // Twice the usual 5 s wait, to show that time alone does not get past the consent
        // question.
        Seconds(10);
        EXPECT_EQ(Active(), "SplashScene");
        EXPECT_TRUE(Shown(Consent()));
        EXPECT_FALSE(log.Contains("Scene HomeScene is loading..."));
        ASSERT_EQ(Click(accept ? "AcceptButton" : "DeclineButton"), "");
        Frames(2);
        EXPECT_EQ(Active(), "HomeScene");  // at once, without the curtain
        EXPECT_FALSE(CurtainShowing());
        // GDPRShowed records that the question was answered and is true either way; GDPR holds the
        // answer itself.
        EXPECT_EQ(Plain(eData::GDPRShowed), R"({"value":true})");
        EXPECT_EQ(Plain(eData::GDPR), accept ? R"({"value":true})" : R"({"value":false})");
    }
}

// Everything asked of both stand-in ad networks so far.
static int AdNetworkCalls() {
    // Adds up initializations, load requests and shows over both networks, so zero means that none
    // of the three happened on either. One initialization and two loads would give 3.
    int calls = 0;
    for (auto* network : {&engine::AdNetwork::Mobile(), &engine::AdNetwork::Mediation()})
        calls += network->Initializations() + int(network->Loads().size()) + network->Shows();
    return calls;
}

TEST_F(StartUpFlowFixture, WhileConsentIsAskedForNothingReachesAnAdNetworkOrAnAnalyticsSink) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        Restart();
        RequireConsent();
        Start();
        UntilRemoteRead();
        // The state is Pending only once the record has been read, hence the wait before it.
        EXPECT_EQ(Tollvar::API::Consent(), Tollvar::API::ConsentState::Pending);
        Seconds(3);
        // Delivered in the middle of the 10 s wait, while the answer is open. It must show up
        // nowhere until the player accepts, and a decline must leave it out for good.
        engine::MessagingService::DeliverToken("token-1");  // held: it is attribution data too
        Seconds(7);
        ASSERT_TRUE(Shown(Consent()));
        EXPECT_EQ(AdNetworkCalls(), 0);
        EXPECT_TRUE(engine::AnalyticsService::Recorded().empty());
        EXPECT_FALSE(Has("analytics.jsonl"));
        EXPECT_FALSE(Has("attribution.jsonl"));
        EXPECT_FALSE(engine::AttributionService::IsStarted());
        EXPECT_EQ(engine::AttributionService::UninstallToken(), "");

        ASSERT_EQ(Click(accept ? "AcceptButton" : "DeclineButton"), "");
        // Gives the home scene and the services time to start after the answer.
        Seconds(3);
        ASSERT_EQ(Active(), "HomeScene");
        auto& mobile = engine::AdNetwork::Mobile();
        EXPECT_GE(mobile.Initializations(), 1);  // declined: non-personalised ads all the same
        EXPECT_FALSE(mobile.Loads().empty());
        // From here on the expected value is the answer itself: accepting starts analytics and
        // attribution and passes the held token on, declining leaves them silent.
        EXPECT_EQ(Recorded("game_screen"), accept);
        EXPECT_EQ(Has("analytics.jsonl"), accept);
        EXPECT_EQ(engine::AttributionService::IsStarted(), accept);
        EXPECT_EQ(engine::AttributionService::UninstallToken(), accept ? "token-1" : "");
    }
}

TEST_F(StartUpFlowFixture, WithoutConsentAskedForTheServicesStartFromTheRemoteRecord) {
    Start();
    // One frame in, the remote record has not been applied yet, so neither ads nor analytics may
    // have begun.
    Frames(1);
    EXPECT_EQ(engine::AdNetwork::Mobile().Initializations(), 0);  // not on the editor record's word
    EXPECT_TRUE(engine::AnalyticsService::Recorded().empty());
    UntilRemoteRead();
    Frames(2);
    EXPECT_GE(engine::AdNetwork::Mobile().Initializations(), 1);
    EXPECT_TRUE(engine::AttributionService::IsStarted());
    // With attribution already started, the token is passed on within two frames, and the API
    // object keeps a copy.
    engine::MessagingService::DeliverToken("token-2");
    Frames(2);
    EXPECT_EQ(engine::AttributionService::UninstallToken(), "token-2");
    EXPECT_EQ(Tollvar::API::Instance()->FirebaseMessagingToken, "token-2");
}

TEST_F(StartUpFlowFixture, ARetryOnlineAsksForConsentFirstWhenItIsRequired) {
    RequireConsent();
    settings.Reachable(false);
    Start();
    // Past the 5 s mark offline, so the splash is stopped at the network panel and the consent
    // question has not been reached.
    Seconds(6);
    ASSERT_TRUE(Shown(Panel()));
    settings.Reachable(true);
    ASSERT_EQ(Click("RetryButton"), "");
    UntilRemoteRead();  // the record that asks for consent comes from a worker thread
    Seconds(2);
    EXPECT_EQ(Active(), "SplashScene");
    EXPECT_TRUE(Shown(Consent()));
    // No scene name in the text, so a load of any scene would fail this.
    EXPECT_FALSE(log.Contains("is loading..."));
}

TEST_F(StartUpFlowFixture, RegainingFocusOfflineAtHomeFreezesTheGameUntilARetryOnline) {
    Start();
    UntilRemoteRead();
    Seconds(7);
    ASSERT_EQ(Active(), "HomeScene");
    // The handle is taken once at home and reused below to follow the same popup through both
    // retries.
    auto popup = Tollvar::InternetChecker::Instance()->noInternetPopup;
    EXPECT_FALSE(Shown(popup));
    settings.Reachable(false);
    engine::Application::SetFocused(false);
    // A frame between losing and regaining focus lets the checker see two separate changes.
    Frames(1);
    engine::Application::SetFocused(true);
    Frames(1);
    EXPECT_TRUE(Shown(popup));
    // Frames go on while the time scale is 0, which is why the button can still be clicked and the
    // popup can still close.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    ASSERT_EQ(Click("RetryButton"), "");
    Frames(2);
    EXPECT_TRUE(Shown(popup));  // still offline
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    settings.Reachable(true);
    ASSERT_EQ(Click("RetryButton"), "");
    Frames(2);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(StartUpFlowFixture, OneToastUnderThePersistentRootServesTheSplashAndTheNight) {
    Start();
    Frames(2);
    ASSERT_TRUE(GameTool::ToastMgr::IsInstanceValid()) << "the splash has a toast";
    // Taken while the splash is active. If the toast belonged to that scene, this handle would
    // read as null after the load below.
    auto toast = GameTool::ToastMgr::Instance();
    ASSERT_TRUE(GameTool::SceneLoadManager::LoadSceneImmediate("GamePlayMenu"));
    Frames(2);
    ASSERT_TRUE(toast != nullptr) << "the toast outlives the scene change";
    toast->Show("Video Ads is unavailable at the moment");
    // Show() leaves the visible work to the main-thread queue, so the text is there only after a
    // frame or so.
    Frames(2);
    EXPECT_EQ(toast->toastTextmesh->GetText(), "Video Ads is unavailable at the moment");
    EXPECT_TRUE(toast->GetGameObject()->ActiveInHierarchy());
}
