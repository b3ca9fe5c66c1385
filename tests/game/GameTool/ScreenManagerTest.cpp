/*
 * Exercises the screen manager's handling of instances: a push shows a screen in its layer,
 * reusing a hidden instance when there is one, and a pop hides it and keeps it for the next push.
 * Small screens that count their Init calls are registered as templates, so a test can tell reuse
 * from creation. The table given to the manager contains two broken rows, and every test here runs
 * with them present. The last test adds an animated popup and steps it through opening, closing
 * and shaking.
 */
#include <gtest/gtest.h>

#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "GameTool/Screens/PopupAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/time/Time.h"
#include "support/ScreenTest.h"

using namespace engine;
using namespace GameTool;

namespace {
class CountingScreen : public BaseUI {
public:
    int inits = 0;
    void Init(const Args& args) override {
        ++inits;
        lastArgs = args.size();
    }
    size_t lastArgs = 0;
};

void RegisterScreen(const std::string& name) {
    // The name is captured by value because the builder runs later, on a push, when the caller's
    // string may be gone.
    Templates::Register(name, [name](Transform* parent) {
        auto go = GameObject::CreateUI(name, parent);
        go->AddComponent<CountingScreen>();
        return go;
    });
}

class ScreenManagerTest : public ScreenTest {
protected:
    Ref<CanvasManager> canvas;
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterScreen("Test/Home");
        RegisterScreen("Test/Setting");
        RegisterScreen("Test/Spin");
        RegisterScreen("Test/Skin");
        // The last two rows are the broken ones: NoSuchScreen is not a known screen name, and
        // SpinPopup repeats an earlier key with another layer and template.
        MakeScreens({{"HomeMenu", {eUIType::Menu, "Test/Home"}},
                     {"SettingPopup", {eUIType::Popup, "Test/Setting"}},
                     {"SpinPopup", {eUIType::Popup, "Test/Spin"}},
                     {"SkinPopup", {eUIType::Popup, "Test/Skin"}},
                     {"NoSuchScreen", {eUIType::Popup, "Test/Skin"}},
                     {"SpinPopup", {eUIType::Menu, "Test/Home"}}});
        canvas = screens;
        brokenRows = tableErrors;
    }
    int brokenRows = 0;
    int SiblingIndex(const Ref<BaseUI>& ui) { return ui->GetTransform()->GetSiblingIndex(); }
};
}  // namespace

TEST_F(ScreenManagerTest, LayersAreBuiltInDrawingOrderAndBrokenRowsAreSkipped) {
    // The layers are siblings, so their child order decides which is drawn over which: menus
    // lowest, then popups, then AlwaysOnTop.
    ASSERT_EQ(canvas->GetTransform()->ChildCount(), 3);
    EXPECT_EQ(canvas->GetTransform()->GetChild(0)->Name(), "Menu");
    EXPECT_EQ(canvas->GetTransform()->GetChild(1)->Name(), "Popup");
    EXPECT_EQ(canvas->GetTransform()->GetChild(2)->Name(), "AlwaysOnTop");
    EXPECT_EQ(canvas->DictMenu[eUIType::Popup]->Size(), Vector2(1080, 1920));
    EXPECT_EQ(brokenRows, 2) << "the unknown key and the repeated key";
    // The earlier of two rows with the same key wins; the later one would have made SpinPopup a
    // menu.
    EXPECT_EQ(CanvasPrefManager::Instance()->DictUISerialized.at("SpinPopup").uiType, eUIType::Popup);
}

TEST_F(ScreenManagerTest, PushPopPushReusesTheInstanceOnTopWithInitAgain) {
    auto first = canvas->Push(eUIName::SettingPopup, {1, 2});
    // Stays showing, so there is a screen for the reused one to be placed above.
    auto other = canvas->Push(eUIName::SpinPopup);
    first->Pop();
    EXPECT_FALSE(canvas->IsShowing(eUIName::SettingPopup));
    auto again = canvas->Push(eUIName::SettingPopup);
    EXPECT_TRUE(again == first);
    // The same object went through Init at each push, so a screen must be able to set itself up
    // again over its earlier state.
    EXPECT_EQ(again.As<CountingScreen>()->inits, 2);
    EXPECT_GT(SiblingIndex(again), SiblingIndex(other)) << "a reused screen draws on top";
    EXPECT_EQ(again->uiType, eUIType::Popup);
    EXPECT_TRUE(again->GetTransform()->Parent() == canvas->DictMenu[eUIType::Popup].Get());
}

TEST_F(ScreenManagerTest, TwoPushesMakeTwoInstancesAndTheOlderIsFoundAndPoppedFirst) {
    // A push reuses hidden instances only. The first one is still showing, so the second push has
    // to make another.
    auto older = canvas->Push(eUIName::SpinPopup);
    auto newer = canvas->Push(eUIName::SpinPopup);
    EXPECT_FALSE(older == newer);
    EXPECT_TRUE(canvas->FindEnabling(eUIName::SpinPopup) == older);
    // A pop by name takes the same instance that FindEnabling returns, the older one, and leaves
    // the newer showing.
    canvas->Pop(eUIName::SpinPopup);
    EXPECT_FALSE(older->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(newer->GetGameObject()->ActiveSelf());
}

TEST_F(ScreenManagerTest, PoppingAHiddenScreenAgainDoesNotStackItTwice) {
    auto ui = canvas->Push(eUIName::SkinPopup);
    canvas->Pop(ui.Get());
    // The second pop finds the screen already hidden and must leave the list alone. If it were
    // stored twice, both pushes below would receive the same object.
    canvas->Pop(ui.Get());
    EXPECT_EQ(canvas->DictUIDisabled[eUIName::SkinPopup].size(), 1u);
    auto a = canvas->Push(eUIName::SkinPopup);
    auto b = canvas->Push(eUIName::SkinPopup);
    EXPECT_TRUE(a == ui);
    EXPECT_FALSE(b == ui) << "the second push makes a new instance";
}

TEST_F(ScreenManagerTest, PopLayerHidesOnePerNameAndLeavesOtherLayers) {
    auto home = canvas->Push(eUIName::HomeMenu);
    auto s1 = canvas->Push(eUIName::SettingPopup);
    auto spin = canvas->Push(eUIName::SpinPopup);
    // Two showing instances of one name set this apart from the other popups: the layer pop treats
    // the name once and hides the older.
    auto skin1 = canvas->Push(eUIName::SkinPopup);
    auto skin2 = canvas->Push(eUIName::SkinPopup);
    EXPECT_TRUE(canvas->IsHavePopupShowing());
    // SettingPopup, SpinPopup and one SkinPopup are hidden here, so three of the four showing
    // popups go and the second SkinPopup remains.
    canvas->Pop(eUIType::Popup);
    EXPECT_FALSE(s1->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(spin->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(skin1->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(skin2->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(home->GetGameObject()->ActiveSelf());
    auto showing = canvas->ShowingByLayer();
    EXPECT_EQ(showing[eUIType::Menu], (std::vector<eUIName>{eUIName::HomeMenu}));
    EXPECT_EQ(showing[eUIType::Popup], (std::vector<eUIName>{eUIName::SkinPopup}));
}

TEST_F(ScreenManagerTest, ANameWithoutATemplateLogsAndReturnsNull) {
    LogCapture log;
    // A valid name that has no row in the table. The caller gets null and has to check for it
    // before using the screen.
    EXPECT_TRUE(canvas->Push(eUIName::VictoryPopup) == nullptr);
    EXPECT_TRUE(log.Contains("no template for VictoryPopup"));
    EXPECT_FALSE(canvas->IsShowing(eUIName::VictoryPopup));
}

TEST_F(ScreenManagerTest, PopupOpensAndClosesInUnscaledTimeWithTheBlockerAsAChild) {
    Templates::Register("Test/AnimatedPopup", [](Transform* parent) {
        auto go = GameObject::CreateUI("AnimatedPopup", parent);
        go->AddComponent<CountingScreen>();
        auto content = GameObject::CreateUI("Content", go->GetTransform());
        auto blocker = GameObject::CreateUI("BlockClick", go->GetTransform());
        // Starts inactive, so finding it active later shows that the controller switched it on.
        blocker->SetActive(false);
        auto popup = go->AddComponent<PopupAnimatorController>();
        popup->animator = go->AddComponent<Animator>("Popup");
        popup->blockClickObj = blocker;
        popup->mainContentRect = Ref<RectTransform>(content->GetRectTransform());
        return go;
    });
    // The row is added after the table was built, so UpdateKey has to run again before the push
    // can rely on it.
    CanvasPrefManager::Instance()->Serializers.Serializers.push_back({"DemoPopup", {eUIType::Popup, "Test/AnimatedPopup"}});
    CanvasPrefManager::Instance()->UpdateKey();
    auto ui = canvas->Push(eUIName::DemoPopup);
    ASSERT_TRUE(ui != nullptr);
    auto popup = ui->GetGameObject()->GetComponent<PopupAnimatorController>();
    std::vector<std::string> seen;
    popup->SetEventEndAnimOpenPopup([&] { seen.push_back("opened"); });
    // The controller reports the end of the closing and this callback does the pop. It refers to
    // seen and ui, which live to the end of the test.
    popup->SetEventEndAnimClosePopup([&] {
        seen.push_back("closed");
        ui->Pop();
    });
    // Frozen through both the opening and the closing, so neither can depend on scaled time.
    Time::SetTimeScale(0);
    popup->OpenAnimator();
    // Two frames end inside the opening and thirty more end past it.
    Frames(2);
    EXPECT_TRUE(popup->blockClickObj->ActiveSelf()) << "touches are blocked while it opens";
    Frames(30);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened"}));
    EXPECT_FALSE(popup->blockClickObj->ActiveSelf());
    popup->CloseAnimator();
    Frames(30);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_FALSE(canvas->IsShowing(eUIName::DemoPopup));

    // Moved off its rest position first, so the check after Shake shows that it returns to (0, 0)
    // at once and does not swing around (40, 0).
    popup->mainContentRect->SetAnchoredPosition({40, 0});
    popup->Shake(0.3f, {20, 20}, 10, 90, Ease::Linear);
    EXPECT_EQ(popup->mainContentRect->AnchoredPosition(), Vector2(0, 0)) << "starts from the rest position";
    Time::SetTimeScale(1);
    // Five frames fall inside the 0.3 s shake, and the thirty that follow run past its end.
    Frames(5);
    EXPECT_NE(popup->mainContentRect->AnchoredPosition(), Vector2(0, 0));
    Frames(30);
    EXPECT_EQ(popup->mainContentRect->AnchoredPosition(), Vector2(0, 0)) << "ends where it started";
}
