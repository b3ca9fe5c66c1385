/*
 * Calls the tracking component the way the game does and checks what lands in the engine's
 * recorded events: names, parameter order, kinds and values. A typical test starts the services,
 * calls a tracking method or switches the application's focus, then reads the result back through
 * Events(). The record is static and keeps growing, so a test that sends in a loop clears it
 * between sends. The suites at the end work without the fixture and check the enum name tables and
 * the JSON line format directly.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "Services/Analytics/AnalyticID.h"
#include "Services/Analytics/FirebaseAnalytics.h"
#include "Services/Analytics/ScreenAnalytics.h"
#include "Services/FirebaseInstance.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"

using namespace Tollvar::Analytics;
using namespace Tollvar::Analytics::AnalyticID;
using engine::AnalyticsParam;
using Kind = engine::AnalyticsParam::Kind;

namespace {

// One parameter as it should be recorded. The value is written as text whatever the kind, so a
// Long 2 is "2" here; the separate kind check is what tells it from a Text "2".
struct Expected {
    std::string name;
    Kind kind;
    std::string value;
};

void ExpectParams(const engine::AnalyticsService::Event& event, const std::vector<Expected>& expected) {
    // The size check comes first because the loop indexes event.params by the length of the
    // expected list. ASSERT_EQ returns from this helper alone, so the calling test carries on
    // after a mismatch.
    ASSERT_EQ(event.params.size(), expected.size()) << event.name;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(event.params[i].name, expected[i].name) << event.name << " #" << i;
        EXPECT_EQ(event.params[i].kind, expected[i].kind) << event.name << " " << expected[i].name;
        EXPECT_EQ(event.params[i].ValueText(), expected[i].value) << event.name << " " << expected[i].name;
    }
}

class AnalyticsTest : public ServicesFixture {};

TEST_F(AnalyticsTest, BuildersSendStandardParametersInOrderThenTheExtras) {
    StartServices();
    // One value for three different kinds: a string stays Text, an int32_t becomes Long and a
    // double becomes Double. The names are deliberately not alphabetical, so the game_end case
    // below also shows that the map keeps the order in which they were written.
    AnalyticMap extras = {{"mode", std::string("keys")}, {"count", int32_t(2)}, {"ratio", 0.5}};
    struct Case {
        std::function<void()> send;
        std::string event;
        std::vector<Expected> params;
    };
    // Numbers passed as standard arguments are expected as Text (amount 50 gives "50", level 3
    // gives "3"), while numbers in the extras keep a numeric kind. The sends are lambdas so that
    // the loop can clear the record before running one.
    std::vector<Case> cases = {
        {[&] { tracking->TrackGameEconomy("coin", 50, GameEconomyState::earn, LocationTracking::victory_popup); },
         "game_economy",
         {{"currency", Kind::Text, "coin"},
          {"value", Kind::Text, "50"},
          {"state", Kind::Text, "earn"},
          {"location", Kind::Text, "victory_popup"}}},
        {[&] { tracking->TrackGamePlay(GamePlayEvent::game_end, 3, &extras); },
         "game_end",
         {{"level", Kind::Text, "3"}, {"mode", Kind::Text, "keys"}, {"count", Kind::Long, "2"}, {"ratio", Kind::Double, "0.5"}}},
        {[&] { tracking->TrackGamePlaying(2, GamePlayingState::revive); },
         "game_playing",
         {{"level", Kind::Text, "2"}, {"state", Kind::Text, "revive"}}},
        {[&] { tracking->TrackGameSkin("Skin", 7, GameSkinState::unlock, LocationTracking::skin_popup); },
         "game_skin",
         {{"type", Kind::Text, "Skin"}, {"id", Kind::Text, "7"}, {"state", Kind::Text, "unlock"}, {"location", Kind::Text, "skin_popup"}}},
        {[&] { tracking->TrackGameSkill("Shield", GameSkinState::trying, LocationTracking::booster_popup); },
         "game_skill",
         {{"type", Kind::Text, "Shield"}, {"state", Kind::Text, "trying"}, {"location", Kind::Text, "booster_popup"}}},
        {[&] { tracking->TrackAds(AdsType::rewarded, MonetizationState::request, LocationTracking::revive_popup); },
         "ads",
         {{"type", Kind::Text, "rewarded"}, {"state", Kind::Text, "request"}, {"location", Kind::Text, "revive_popup"}}},
        {[&] { tracking->TrackLevelFirstSkip(4, "menu"); }, "LV_first_skip", {{"id", Kind::Text, "4"}, {"placement", Kind::Text, "menu"}}},
        {[&] { tracking->TrackLevelFirstVictory(5); }, "Lv_Com_5", {}},
        {[&] {
             // 1 << 40 is 1099511627776, which does not fit in 32 bits, so a cut to int would
             // show. 0.25f has an exact binary value and stays 0.25 when widened to double. A bool
             // has no kind of its own and is recorded as the Text "true".
             AnalyticMap map = {{"role", EnumValue(LocationTracking::gameplay)}, {"mode", int32_t(1)}, {"big", int64_t(1) << 40},
                                {"loading_time", 2.5}, {"f", 0.25f}, {"flag", true}};
             tracking->TrackEvent("choose_role", &map);
         },
         "choose_role",
         {{"role", Kind::Text, "gameplay"},
          {"mode", Kind::Long, "1"},
          {"big", Kind::Long, "1099511627776"},
          {"loading_time", Kind::Double, "2.5"},
          {"f", Kind::Double, "0.25"},
          {"flag", Kind::Text, "true"}}},
    };
    for (auto& c : cases) {
        // Without the clear, the count of one below would include the events of the earlier cases.
        engine::AnalyticsService::ClearRecorded();
        c.send();
        auto events = Events();
        ASSERT_EQ(events.size(), 1u) << c.event;
        EXPECT_EQ(events[0].name, c.event);
        ExpectParams(events[0], c.params);
    }
}

TEST_F(AnalyticsTest, AnExtraRepeatingAStandardNameDropsTheEventAndMissingExtrasCountAsEmpty) {
    StartServices();
    // TrackGamePlay already adds "level" from its own argument, here 1. The repeated name costs
    // the whole event: neither 1 nor 9 is recorded, and the log names the parameter.
    AnalyticMap clash = {{"level", std::string("9")}};
    tracking->TrackGamePlay(GamePlayEvent::game_start, 1, &clash);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(log.Contains("\"level\" repeats a standard one"));

    // A null map is accepted and adds nothing, so the event carries just its standard level.
    tracking->TrackGamePlay(GamePlayEvent::game_start, 1, nullptr);
    ASSERT_EQ(Events().size(), 1u);
    ExpectParams(Events()[0], {{"level", Kind::Text, "1"}});
}

TEST_F(AnalyticsTest, FocusEventsNameTheMarkedAdForTwoSecondsThenTheLastScreen) {
    StartServices();
    // Reads the first parameter of the newest event, so an event has to be recorded before this is
    // called.
    auto lastScreen = [] { return Events().back().params.at(0).text; };

    engine::Application::SetFocused(false);
    EXPECT_EQ(Events().back().name, "app_ignore");
    // No screen has been tracked yet, so the event carries the starting value "spl".
    EXPECT_EQ(lastScreen(), "spl");

    // The screen is tracked before the ad is marked, which gives the later fallback a name to
    // return. While the mark lasts, the ad's name wins over "home".
    tracking->TrackButtonGameScreen(ScreenID::home, "open");
    tracking->ShowAdsEvent(3);
    engine::Application::SetFocused(true);
    EXPECT_EQ(Events().back().name, "app_back");
    EXPECT_EQ(lastScreen(), "reward");

    // Closing does not drop the mark at once. After 60 frames the event still names the ad; after
    // 130 frames, about 2.2 s at 60 frames a second, it names "home" again.
    tracking->CloseAdsEvent();
    Frames(60);  // 1 s: still marked
    engine::Application::SetFocused(false);
    EXPECT_EQ(lastScreen(), "reward");
    Frames(70);  // past 2 s after the show and the close
    engine::Application::SetFocused(true);
    EXPECT_EQ(lastScreen(), "home");

    for (auto [kind, name] : {std::pair{1, "appopen"}, {2, "inter"}}) {
        // No frames run in this loop, so the mark for kind 1 is still fresh when kind 2 is shown:
        // a newer ad replaces the older mark at once.
        tracking->ShowAdsEvent(kind);
        engine::Application::SetFocused(false);
        EXPECT_EQ(lastScreen(), name);
        engine::Application::SetFocused(true);
    }
}

TEST_F(AnalyticsTest, EventsWithParametersWaitForThePlatformCheckParameterlessOnesAreDropped) {
    // The manager is created by hand instead of through StartServices, to catch the short time
    // before the platform check has finished.
    tracking = engine::GameObject::Create("TrackingManager")->AddComponent<TrackingManager>();
    Frames(1);
    // If the instance exists after one frame, the waiting stage is already over and there is
    // nothing to test.
    if (Tollvar::FirebaseService::FirebaseInstance::HasInstance()) GTEST_SKIP() << "platform already checked";
    AnalyticMap map = {{"screen", std::string("home")}};
    tracking->TrackEvent("early_with_params", &map);
    tracking->TrackEvent("early_without_params");
    EXPECT_TRUE(Events().empty());
    // The event with parameters was held and goes out once the check is done. The single recorded
    // event shows that the other one was not kept for later.
    Frames(3);
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "early_with_params");
    EXPECT_TRUE(tracking->Analytics.at(0)->InitSuccess());
}

TEST_F(AnalyticsTest, TheLimitedSinkReceivesTextsOnly) {
    StartServices();
    // The int32_t 3 would be a Long in the ordinary sink; here it has to arrive as the Text "3".
    AnalyticMap map = {{"value", int32_t(3)}, {"state", EnumValue(MonetizationState::click)}};
    tracking->TrackLimitedEvent("Inter_Click", &map);
    tracking->TrackLimitedEvent("Ads_Click");
    auto events = Events("attribution");
    ASSERT_EQ(events.size(), 2u);
    ExpectParams(events[0], {{"value", Kind::Text, "3"}, {"state", Kind::Text, "click"}});
    // Limited events go to the "attribution" service alone and leave no copy under "analytics".
    EXPECT_TRUE(Events("analytics").empty());
}

TEST_F(AnalyticsTest, NothingIsRecordedWithoutConsent) {
    StartServices();
    profile->SetGDPR(false);
    tracking->TrackGamePlay(GamePlayEvent::game_start, 1);
    tracking->TrackLimitedEvent("Ads_Impression");
    engine::Application::SetFocused(false);
    // Recorded() is read without a service filter, so this covers the ordinary sink, the limited
    // one and the focus event together.
    EXPECT_TRUE(engine::AnalyticsService::Recorded().empty());

    // Consent asked for by the remote record but not yet answered: nothing either.
    profile->SetGDPR(true);
    Tollvar::ApiInfor needsConsent;
    needsConsent.UseGDPR = true;
    // The facade is replaced by one whose record asks for consent. The record is assigned before
    // the next frame runs, so the new facade already has it when it is updated.
    engine::GameObject::Destroy(api->GetGameObject());
    Frames(1);
    api = engine::GameObject::Create("API2")->AddComponent<Tollvar::API>();
    api->ApiInforAndroid = needsConsent;
    Frames(1);
    tracking->TrackGamePlay(GamePlayEvent::game_start, 1);
    EXPECT_TRUE(engine::AnalyticsService::Recorded().empty());
    profile->SetGDPRShowed(true);
    tracking->TrackGamePlay(GamePlayEvent::game_start, 1);
    // Exactly one event: those refused earlier were dropped, not stored until consent came.
    EXPECT_EQ(engine::AnalyticsService::Recorded().size(), 1u);
}

TEST_F(AnalyticsTest, AScreenInScreenModeReportsEveryActivation) {
    StartServices();
    auto screen = engine::GameObject::Create("Screen");
    // The object is inactive while the component is added, so its mode and screen are set before
    // the first activation reports them.
    screen->SetActive(false);
    auto analytics = screen->AddComponent<ScreenAnalytics>();
    analytics->trackingType = TrackingType::Screen;
    analytics->screenID = ScreenID::spin;
    for (int i = 0; i < 2; ++i) {
        screen->SetActive(true);
        Frames(1);
        screen->SetActive(false);
    }
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    // Screen mode fills the button parameter with the fixed word "open". Reporting also updates
    // the manager's current screen, checked below.
    ExpectParams(events[1], {{"screen", Kind::Text, "spin"}, {"button", Kind::Text, "open"}});
    EXPECT_EQ(tracking->currentScreen, "spin");
}

TEST_F(AnalyticsTest, AButtonInButtonModeSendsItsName) {
    StartServices();
    auto object = engine::GameObject::Create("PlayButton");
    auto button = object->AddComponent<engine::Button>();
    // trackingType is left alone, so this test relies on button mode being the default.
    auto analytics = object->AddComponent<ScreenAnalytics>();
    analytics->screenID = ScreenID::home;
    analytics->buttonID = ButtonID::selectMode2;
    Frames(1);
    button->onClick.Invoke();
    ASSERT_EQ(Events().size(), 1u);
    ExpectParams(Events()[0], {{"screen", Kind::Text, "home"}, {"button", Kind::Text, "selectMode2"}});
}

// Checks the name table of an enum in both directions, then walks the numbers from first to last
// to find the gaps.
template <class E>
void ExpectRoundTrip(int first, int last) {
    for (auto& [value, name] : engine::EnumEntries<E>()) {
        EXPECT_EQ(engine::EnumParse<E>(name), value) << name;
        EXPECT_EQ(engine::EnumName(value), name);
    }
    // Every number in the range either has its own name or reads as its number (a gap).
    int named = 0;
    for (int i = first; i <= last; ++i) {
        std::string name = engine::EnumName(static_cast<E>(i));
        // A number without a name reads as its own digits, as ButtonID(10) gives "10". Such gaps
        // are skipped, since there is no name to parse back.
        if (name == std::to_string(i)) continue;
        ++named;
        EXPECT_EQ(static_cast<int>(*engine::EnumParse<E>(name)), i);
    }
    // Equal counts mean that no named value lies outside the range. ButtonID has 57 numbers from 0
    // to 56 and 51 names, which leaves 6 gaps.
    EXPECT_EQ(named, static_cast<int>(engine::EnumCount<E>()));
}

// The upper bounds are part of the check: a value added past the end of an enum makes the two
// counts differ until its bound here is raised.
TEST(AnalyticIDTest, EveryEnumerationRoundTripsThroughItsNamesGapsIncluded) {
    ExpectRoundTrip<ScreenID>(0, 30);
    ExpectRoundTrip<ButtonID>(0, 56);
    ExpectRoundTrip<MonetizationState>(0, 11);
    ExpectRoundTrip<AdsType>(0, 3);
    ExpectRoundTrip<GamePlayEvent>(0, 3);
    ExpectRoundTrip<GamePlayParam>(0, 6);
    ExpectRoundTrip<GamePlayState>(0, 8);
    ExpectRoundTrip<GamePlayingState>(0, 4);
    ExpectRoundTrip<ScreenState>(0, 1);
    ExpectRoundTrip<GameEconomyState>(0, 2);
    ExpectRoundTrip<GameSkinState>(0, 4);
    ExpectRoundTrip<UseBehaviourState>(0, 2);
    ExpectRoundTrip<LocationTracking>(0, 58);
    EXPECT_EQ(engine::EnumCount<LocationTracking>(), 59u);
    EXPECT_EQ(engine::EnumCount<ButtonID>(), 51u);
    EXPECT_EQ(engine::EnumName(ButtonID(10)), "10");
    EXPECT_EQ(engine::EnumName(LocationTracking::bring_target), "bring_target");
}

TEST(AnalyticsServiceTest, JsonLinesKeepParameterOrderAndTypes) {
    // The byte FF cannot occur in UTF-8, so the writer replaces it with U+FFFD, the bytes EF BF
    // BD, and the line stays valid JSON. The service name "analytics" is not written, and numbers
    // appear without quotes.
    engine::AnalyticsService::Event event{"analytics", "ads", {AnalyticsParam::Text("type", "banner\xFF"),
                                                               AnalyticsParam::Long("n", 3), AnalyticsParam::Double("d", 0.5)}, 1.5};
    EXPECT_EQ(engine::AnalyticsService::ToJsonLine(event),
              "{\"event\":\"ads\",\"params\":[{\"name\":\"type\",\"type\":\"string\",\"value\":\"banner\xEF\xBF\xBD\"},"
              "{\"name\":\"n\",\"type\":\"long\",\"value\":3},{\"name\":\"d\",\"type\":\"double\",\"value\":0.5}],"
              "\"time\":1.5}");
}

}  // namespace
