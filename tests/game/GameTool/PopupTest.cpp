/*
 * Drives popups through the screen manager frame by frame and checks the frame built around their
 * content, how they cover the menu, how they close and how they are reused. SetUp registers the
 * templates first and then builds the manager from a table that refers to them by name. Tests that
 * look at an open popup show it, run 30 frames to get past the open animation, and then read the
 * node tree, the pixels or the showing state. The time scale, the installed renderer and the
 * screen size are shared state, so a test that changes one puts it back itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameTool/Screens/BasePopup.h"
#include "GameTool/Demo/DemoPopup.h"
#include "GameTool/Screens/GameToolScreens.h"
#include "engine/input/InputFeed.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiPainter.h"
#include "support/ScreenTest.h"

using namespace engine;
using namespace GameTool;

namespace {
// A popup made the way every game popup is: only its content and its frame's definition.
class NoticePopup : public BasePopup {
public:
    // Tells reuse from creation: one instance shown twice reaches 2, while a new instance would
    // stand at 1.
    int inits = 0;
    void Init(const Args& args) override {
        BasePopup::Init(args);
        ++inits;
    }

protected:
    // The label lands at "Content/Message", the path the test looks it up by.
    void BuildContent(UiNode content) override { ui::Label(content, "Message", "Saved", 48); }
};

class PopupTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterScreens();
        // Differs from the demo popup in both width (600 against 860) and close button, so a frame
        // that ignored its definition would be noticed.
        PopupDef bare;
        bare.contentSize = {600, 400};
        bare.closeButton = false;
        BasePopup::RegisterTemplate<NoticePopup>("Test/Notice", bare);
        // SettingPopup is a borrowed key here: its row leads to the notice template registered
        // just above, so showing that name gives the bare popup.
        MakeScreens({{"DemoMenu", {eUIType::Menu, "Screens/DemoMenu"}},
                     {"DemoPopup", {eUIType::Popup, "Screens/DemoPopup"}},
                     {"SettingPopup", {eUIType::Popup, "Test/Notice"}}});
    }
    Ref<DemoPopup> OpenDemo() {
        // The menu lies under the popup and stays when the popup closes, so a test that calls this
        // repeatedly has to pop the menu as well.
        Show(eUIName::DemoMenu);
        auto popup = Show<DemoPopup>(eUIName::DemoPopup);
        Frames(30);  // past the open animation
        return popup;
    }
    // World space lets a child be compared with its panel directly, although each is laid out
    // relative to its own parent.
    static Rect Bounds(const UiNode& node) { return UiPainter::WorldBounds(*node.GetRectTransform()); }
};

// Lists the names in child order, so comparing the whole list checks the drawing order as well as
// which children exist.
std::vector<std::string> ChildNames(Transform* t) {
    std::vector<std::string> names;
    for (int i = 0; i < t->ChildCount(); ++i) names.push_back(t->GetChild(i)->Name());
    return names;
}
}  // namespace

TEST_F(PopupTest, TheFrameIsDimPanelCloseButtonAndBlockerWithTheContentInThePanel) {
    auto popup = OpenDemo();
    ASSERT_TRUE(popup != nullptr);
    UiNode root(popup->GetGameObject());
    // The dim comes first and so lies under the panel; the blocker comes last, so while active it
    // covers both.
    EXPECT_EQ(ChildNames(popup->GetTransform()), (std::vector<std::string>{"Dim", "Content", "BlockClick"}));
    EXPECT_EQ(ChildNames(popup->content.Get()).back(), "Close") << "the close button draws over the content";
    EXPECT_TRUE(root.Find("Content/Title")) << "the demo's own content sits in the panel";

    auto dim = root.Find("Dim").Get<Image>();
    EXPECT_EQ(dim->GetColor(), Color(0, 0, 0, 0.55f));
    EXPECT_EQ(root.Find("Content").Get<Image>()->SpriteName(), "Panel");
    EXPECT_FALSE(root.Find("BlockClick").GetGameObject()->ActiveSelf()) << "blocks only while animating";

    Rect panel = Bounds(root.Find("Content")), close = Bounds(root.Find("Content/Close"));
    EXPECT_EQ(panel.width, 860);
    EXPECT_EQ(close.width, 96);
    EXPECT_EQ(close.height, 96);
    // Each gap is measured between far edges. With the panel from 0 to 860 and the 96 wide button
    // starting at 744, it is 860 - (744 + 96) = 20.
    EXPECT_NEAR(panel.x + panel.width - (close.x + close.width), 20, 1e-3) << "inside the top-right corner";
    EXPECT_NEAR(panel.y + panel.height - (close.y + close.height), 20, 1e-3);
}

TEST_F(PopupTest, NothingOfTheMenuShowsThroughThePanelAndTheDimDarkensTheRest) {
    // Ownership moves to the render system on Install, so a plain pointer is kept for reading
    // pixels. It must not be used after Shutdown, which is why every colour is copied before that
    // call.
    auto owned = std::make_unique<OffscreenRenderer>(540, 960);
    OffscreenRenderer* picture = owned.get();
    RenderSystem::Install(std::move(owned));
    Show(eUIName::DemoMenu);
    Frames(2);
    // A point on the "Open popup" button that no popup content covers, and a corner.
    const int bx = 135, by = 565;
    // Sampled with the menu alone; the same two points are read again once the popup is open.
    Color button = picture->PixelAt(bx, by), corner = picture->PixelAt(5, 5);
    Show(eUIName::DemoPopup);
    Frames(30);
    Color panel = picture->PixelAt(bx, by), dimmed = picture->PixelAt(5, 5);
    RenderSystem::Shutdown();

    const Color expected = Color::FromBytes(0x1E, 0x24, 0x38);
    // If the button already had the panel's colour, the match below would prove nothing.
    EXPECT_NE(button, expected);
    EXPECT_NEAR(panel.r, expected.r, 1.5f / 255);
    EXPECT_NEAR(panel.g, expected.g, 1.5f / 255);
    EXPECT_NEAR(panel.b, expected.b, 1.5f / 255);
    // Black at alpha 0.55 leaves 1 - 0.55 = 0.45 of what lies beneath, so a channel of 200 out of
    // 255 becomes 90. The tolerance of two steps allows for rounding to bytes.
    EXPECT_NEAR(dimmed.r, corner.r * 0.45f, 2.f / 255);
    EXPECT_NEAR(dimmed.b, corner.b * 0.45f, 2.f / 255);
}

TEST_F(PopupTest, EveryWayToCloseWaitsForTheCloseAnimationThenPopsAndRunsTheFollowUp) {
    enum class Way { CloseButton, BackKey, OkButton, Code };
    for (Way way : {Way::CloseButton, Way::BackKey, Way::OkButton, Way::Code}) {
        SCOPED_TRACE(int(way));
        auto popup = OpenDemo();
        // Frozen before the close starts: an animation in scaled time would never finish, and the
        // popup would still be showing after the frames below.
        Time::SetTimeScale(0);  // popups animate in unscaled time
        // Starts as true so that the later check for false can pass only if the follow-up really
        // ran and stored its answer.
        bool followedUp = false, showingAtFollowUp = true;
        switch (way) {
            case Way::CloseButton: {
                UiAutomation::Route route;
                EXPECT_EQ(UiAutomation::Click("DemoPopup/Content/Close", &route), "");
                EXPECT_EQ(route, UiAutomation::Route::Pointer) << "nothing covers it";
                break;
            }
            case Way::BackKey: InputFeed::KeyTap(KeyCode::Escape); break;
            case Way::OkButton: EXPECT_EQ(UiAutomation::Click("Ok"), ""); break;
            case Way::Code:
                // The lambda refers to locals of this loop pass, which is sound because it runs
                // within the frames stepped below, while they still exist.
                popup->Close([&] {
                    followedUp = true;
                    showingAtFollowUp = screens->IsShowing(eUIName::DemoPopup);
                });
                popup->Close([&] { ADD_FAILURE() << "a second close while closing is ignored"; });
                break;
        }
        // Four frames end inside the close animation and twenty more end past it, so the two
        // groups of checks see the popup before and after the pop.
        Frames(4);
        EXPECT_TRUE(screens->IsShowing(eUIName::DemoPopup)) << "still playing the close animation";
        EXPECT_TRUE(popup->popupAnimator->blockClickObj->ActiveSelf());
        EXPECT_TRUE(popup->IsClosing());
        Frames(20);
        EXPECT_FALSE(screens->IsShowing(eUIName::DemoPopup));
        EXPECT_FALSE(popup->IsClosing());
        if (way == Way::Code) {
            EXPECT_TRUE(followedUp);
            EXPECT_FALSE(showingAtFollowUp) << "the follow-up runs after the pop";
            // Shown again and closed by its animator alone: the old follow-up does not run again.
            followedUp = false;
            // The popped instance is reused, so popup still refers to the one on screen.
            Show(eUIName::DemoPopup);
            Frames(30);
            popup->popupAnimator->CloseAnimator();
            Frames(20);
            EXPECT_FALSE(screens->IsShowing(eUIName::DemoPopup));
            EXPECT_FALSE(followedUp);
        }
        // The next pass needs the same start: normal time for the open animation and no menu left
        // from this one.
        Time::SetTimeScale(1);
        screens->Pop(eUIType::Menu);
        Frames(1);
    }
}

TEST_F(PopupTest, ADerivedPopupFillsOnlyItsContentAndTheDefinitionShapesTheFrame) {
    auto notice = Show<NoticePopup>(eUIName::SettingPopup);
    ASSERT_TRUE(notice != nullptr);
    Frames(30);
    UiNode root(notice->GetGameObject());
    EXPECT_EQ(notice->inits, 1);
    EXPECT_EQ(root.Find("Content/Message").Get<Text>()->GetText(), "Saved");
    EXPECT_EQ(Bounds(root.Find("Content")).width, 600);
    EXPECT_FALSE(root.Find("Content/Close")) << "this definition has no close button";
    EXPECT_TRUE(notice->closeButton == nullptr);

    notice->Close();
    Frames(20);
    EXPECT_FALSE(screens->IsShowing(eUIName::SettingPopup));
    auto again = Show<NoticePopup>(eUIName::SettingPopup);
    EXPECT_TRUE(again == notice) << "reused";
    EXPECT_EQ(again->inits, 2);
    // Just two frames in, so the animator must still be playing the opening; a reused popup left
    // in its last state would fail here.
    Frames(2);
    EXPECT_TRUE(again->popupAnimator->animator->IsInState("Open")) << "every show opens with the animation";
}

TEST_F(PopupTest, TheManagerKnowsItsCanvasAndTheScreenAspectAtCreation) {
    EXPECT_TRUE(screens->canvas == canvasNode.Get<Canvas>());
    EXPECT_TRUE(screens->canvasScaler == canvasNode.Get<CanvasScaler>());
    EXPECT_FLOAT_EQ(screens->aspect, 540.f / 960.f);

    // Destruction needs a frame to take effect, so the old canvas is gone before a second manager
    // is made. The size is set before MakeScreens because the aspect is taken at creation: 1200 /
    // 1600 = 0.75, where 800 / 600 would give about 1.33.
    Object::Destroy(canvasNode.GetGameObject());
    Frames(1);
    Screen::SetSize(1200, 1600);
    MakeScreens();
    Screen::SetSize(800, 600);  // later changes leave it as it was
    EXPECT_FLOAT_EQ(screens->aspect, 0.75f);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
