/*
 * Tests several small services, each through what a player would notice. Elements shift when a
 * banner post arrives, a badge shows the bonus taken from the remote configuration, and store
 * pages open only for well-formed package names and allowed schemes. The last test runs the
 * program as a separate process and reads the analytics file it leaves behind. The banner tests
 * share a helper that builds elements in either layout mode.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GameTool/Events/EventDispatcher.h"
#include "Services/Api/BonusCurencyAdsController.h"
#include "Services/Api/CanvasDetechBanner.h"
#include "Services/Api/UpdateGames.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/net/UrlOpener.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineTest.h"
#include "support/RunApp.h"
#include "support/TempFolder.h"

using namespace Tollvar;

namespace {

class SmallServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        settings.Keep(TestSettings::kRemoteConfig);
        settings.KeepValue(CanvasDetechBanner::isShowBanner);  // the banner posts set it
    }
    // The payload is a std::any holding exactly a bool, and a listener has to take it out as that
    // same type.
    static void PostBanner(bool showing) {
        GameTool::EventDispatcher::PostEvent(GameTool::EventID::BannerShowing, nullptr, std::any(showing));
    }
    // Sets the values for both modes on every element, so useForAnchor alone decides which are
    // used: the two anchor positions, or the top and bottom margins.
    engine::Ref<CanvasDetechBanner> Element(const std::string& name, bool anchorMode) {
        auto canvas = engine::ui::MakeCanvas("Canvas" + name);
        auto node = engine::ui::Group(canvas, name);
        auto layout = node.Add<CanvasDetechBanner>();
        layout->rectTransform = engine::Ref<engine::RectTransform>(node.GetRectTransform());
        layout->useForAnchor = anchorMode;
        layout->anchorPosBanner = {0, 150};
        layout->anchorPosNormal = {0, 0};
        layout->top = 20;
        layout->bottom = 150;
        return layout;
    }
};

TEST_F(SmallServicesTest, AnchorModeJumpsOnEveryPostAndMarginModePutsTheMarginsBack) {
    auto anchored = Element("Anchored", true);
    auto margins = Element("Margins", false);
    // A frame passes before the first post, giving both elements their start-up.
    Frames(1);
    PostBanner(true);
    EXPECT_EQ(anchored->rectTransform->AnchoredPosition(), (engine::Vector2{0, 150}));
    EXPECT_EQ(margins->rectTransform->OffsetMin(), (engine::Vector2{0, 150}));
    // The upper offset is measured from the parent's upper edge, so a top margin of 20 reads as
    // -20, while the bottom margin of 150 stays positive.
    EXPECT_EQ(margins->rectTransform->OffsetMax(), (engine::Vector2{0, -20}));
    PostBanner(false);
    EXPECT_EQ(anchored->rectTransform->AnchoredPosition(), (engine::Vector2{0, 0}));
    EXPECT_EQ(margins->rectTransform->OffsetMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(margins->rectTransform->OffsetMax(), (engine::Vector2{0, 0}));
}

TEST_F(SmallServicesTest, LeavingRemovesOnlyThatElementsListener) {
    auto first = Element("First", true);
    auto second = Element("Second", true);
    Frames(1);
    first->GetGameObject()->SetActive(false);
    PostBanner(true);
    EXPECT_EQ(second->rectTransform->AnchoredPosition(), (engine::Vector2{0, 150}));
    // Still at the normal position: an inactive element must miss the post, while the other one
    // hears it.
    EXPECT_EQ(first->rectTransform->AnchoredPosition(), (engine::Vector2{0, 0}));
    // Back on while the banner is up: it takes the banner layout at once.
    first->GetGameObject()->SetActive(true);
    // No second post is sent, so the position must come from the banner state remembered since the
    // first.
    EXPECT_EQ(first->rectTransform->AnchoredPosition(), (engine::Vector2{0, 150}));
}

TEST_F(SmallServicesTest, TheBonusBadgeFollowsTheRemoteValue) {
    TempFolder folder;
    // Only a bonus above zero shows the badge, written with a plus sign. Zero and a negative value
    // both hide it and leave the text empty.
    for (auto [bonus, shown, text] : {std::tuple{5, true, "+5"}, {0, false, ""}, {-2, false, ""}}) {
        // Each round builds its own remote component and badge, so the application is reset first.
        // Headless mode is set again after the reset.
        engine::Application::Reset();
        engine::Application::SetHeadless(true);
        folder.Write("remote.json", "{\"GameRemote\": {\"BonusDiamondRewardAds\": " + std::to_string(bonus) + "}}");
        settings.Setting(TestSettings::kRemoteConfig, folder.File("remote.json"));
        auto remote = engine::GameObject::Create("Remote")->AddComponent<FirebaseService::FirebaseRemote>();
        // Two rounds of a frame and a wait: the first completes the fetch, the second the parsing.
        // The badge is built only after that, so it reads the final value.
        Frames(1);
        remote->WaitForWorker();
        Frames(1);
        remote->WaitForWorker();
        ASSERT_TRUE(remote->IsFirebaseGetDataCompleted());

        auto canvas = engine::ui::MakeCanvas("Canvas");
        auto badge = engine::ui::Group(canvas, "Badge");
        auto label = engine::ui::Label(badge, "Value", "", 40);
        auto holder = engine::GameObject::Create("Holder");
        // The holder stays inactive while the component is added and its fields are filled, so the
        // controller wakes with its label and badge already set.
        holder->SetActive(false);
        auto bonusController = holder->AddComponent<BonusCurencyAdsController>();
        bonusController->valueBonusText = label.Get<engine::Text>();
        bonusController->parrentObj = badge.Handle();
        holder->SetActive(true);
        // No frame runs in between, so the badge has to be right as soon as the holder is switched
        // on.
        EXPECT_EQ(badge.GetGameObject()->ActiveSelf(), shown) << bonus;
        EXPECT_EQ(label.Get<engine::Text>()->GetText(), text) << bonus;
    }
}

TEST_F(SmallServicesTest, StorePagesOpenOnlyForPackageNamesAndSafeSchemes) {
    engine::UrlOpener::SetDryRun(true);
    auto object = engine::GameObject::Create("Update");
    auto update = object->AddComponent<UpdateGames>();
    update->androidPackage = "com.example.nightcrew";
    update->OnPressMoreGameButton();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "market://details?id=com.example.nightcrew");
    update->androidPackage = "x; rm -rf ~";
    update->OnPressMoreGameButton();
    // The earlier link is still the last one, which shows that the press with the bad name opened
    // nothing.
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "market://details?id=com.example.nightcrew");

    struct Case {
        const char* url;
        bool allowed;
    };
    // Schemes match whatever their case. "-h" has no scheme and could be taken for a command
    // option, and a line break spoils even an https link.
    for (auto c : {Case{"https://example.com/a", true}, Case{"HTTP://example.com", true},
                   Case{"market://details?id=a.b", true}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"-h", false}, Case{"https://a\nb", false}})
        EXPECT_EQ(engine::UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(AnalyticsFilesTest, AFreshStartWritesTheLaunchEventsAsJsonLines) {
    TempFolder dir;
    // The sinks open once the remote services record has settled the consent question, which
    // comes from a worker thread: enough frames for it even on a loaded machine.
    auto run = RunApp("--headless --frames 300 --data-dir " + dir / "data");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dir / "data/analytics.jsonl");
    std::string line;
    int lines = 0;
    bool sawLaunchFocus = false;
    // If the file is missing, the loop never runs and the line count below fails the test.
    while (std::getline(in, line)) {
        ++lines;
        auto json = nlohmann::ordered_json::parse(line);  // every line is valid JSON
        ASSERT_TRUE(json.contains("event") && json.contains("params") && json.contains("time"));
        // Other events may be in the file too, and only this one has its contents checked. Its
        // first parameter must name the screen.
        if (json["event"] == "app_back") {
            sawLaunchFocus = true;
            EXPECT_EQ(json["params"][0]["name"], "screen");
            EXPECT_EQ(json["params"][0]["value"], "spl");
        }
    }
    EXPECT_GE(lines, 1);
    EXPECT_TRUE(sawLaunchFocus);
}

}  // namespace
