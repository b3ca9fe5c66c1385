/*
 * Checks the toast message and the back button on top of the screen stack. A toast queues its
 * visible work for the main thread, so tests run frames between Show() and looking at the text,
 * animation or position. The back button tests record clicks from template-made screens to see
 * which one a single key press reaches as popups come and go.
 */
#include <gtest/gtest.h>

#include "GameTool/Screens/AndroidBackButton.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "GameTool/Demo/DemoMenu.h"
#include "GameTool/Demo/DemoPopup.h"
#include "GameTool/Screens/GameToolScreens.h"
#include "GameTool/Screens/ToastMgr.h"
#include "engine/core/Templates.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiPainter.h"
#include "support/ScreenTest.h"

using namespace engine;
using namespace GameTool;

class ToastTest : public EngineTest {};

TEST_F(ToastTest, ASecondToastRestartsTheShowAndReplacesTheText) {
    ToastMgr::RegisterTemplate();
    Templates::Instantiate("Toast");
    auto toast = ToastMgr::Instance();
    ASSERT_TRUE(toast != nullptr);
    toast->Show("first");
    EXPECT_EQ(toast->toastTextmesh->GetText(), "") << "the visible work waits for the main-thread queue";
    Frames(2);
    EXPECT_EQ(toast->toastTextmesh->GetText(), "first");
    EXPECT_TRUE(toast->animator->IsInState("NotificationShow"));
    // About half a second into the show, so the state time read next is clearly above zero and a
    // restart can be told from a show that merely went on.
    Frames(30);
    float halfway = toast->animator->StateTime();
    toast->Show("second");
    Frames(2);
    EXPECT_EQ(toast->toastTextmesh->GetText(), "second");
    EXPECT_LT(toast->animator->StateTime(), halfway) << "restarted from its start";
    // Long enough for the second show to play out and for EndShow to return the animator to idle.
    Frames(200);
    EXPECT_TRUE(toast->animator->IsInState("Notification")) << "EndShow brings it back to idle";
}

TEST_F(ToastTest, AToastWithOnlyThePlainLabelShowsTheMessageThere) {
    auto canvas = ui::MakeCanvas("Canvas");
    auto label = ui::Label(canvas, "Plain", "", 40);
    auto toast = ui::Group(canvas, "Toast").Add<ToastMgr>();
    // Only the plain label is assigned, leaving toastTextmesh unset, so Show() has to work without
    // it.
    toast->toastText = label.Get<Text>();
    toast->Show("only here");
    Frames(1);
    EXPECT_EQ(label.Get<Text>()->GetText(), "only here");
}

class ToastOverMenuTest : public ScreenTest {};

TEST_F(ToastOverMenuTest, TheToastShowsInsideTheTopMarginAndNeverCoversTheMenuButtons) {
    RegisterScreens();
    MakeScreens({{"DemoMenu", {eUIType::Menu, "Screens/DemoMenu"}}});
    auto menu = UiNode(Show(eUIName::DemoMenu)->GetGameObject());
    Templates::Instantiate("Toast");
    ToastMgr::Instance()->Show("Hello from the demo menu");
    auto panel = UiNode(ToastMgr::Instance()->GetGameObject()).Find("Panel");
    // The button bounds are read once, before the loop, and the toast's again on each frame, as
    // only the toast is expected to move.
    const Rect buttons[] = {UiPainter::WorldBounds(*menu.Find("OpenPopup").GetRectTransform()),
                            UiPainter::WorldBounds(*menu.Find("ShowToast").GetRectTransform())};
    auto overlaps = [](const Rect& a, const Rect& b) {
        // The comparisons are strict, so rectangles that merely touch do not overlap: spans 0..100
        // and 100..200 are clear of each other.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (int frame = 0; frame < 120; ++frame) {  // the whole show, sliding in and out
        Frames(1);
        Rect toast = UiPainter::WorldBounds(*panel.GetRectTransform());
        // The top edge has to stay at or below 1880, which keeps a 40-unit margin under the top of
        // a 1920-unit canvas.
        EXPECT_LE(toast.y + toast.height, 1920 - 40) << "frame " << frame;
        for (const Rect& button : buttons) EXPECT_FALSE(overlaps(toast, button)) << "frame " << frame;
    }
    // Checks that the message fits its label, since staying clear of the buttons would mean little
    // if the text were cut.
    EXPECT_FALSE(UiNode(ToastMgr::Instance()->GetGameObject()).Find("Panel/Text").Get<Text>()->Overflows());
}

class BackButtonTest : public ScreenTest {
protected:
    Ref<CanvasManager> canvas;
    std::vector<std::string> clicks;

    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* name : {"Test/MenuWithBack", "Test/PopupWithBack"})
            Templates::Register(name, [this, name](Transform* parent) {
                auto root = ui::Group(parent, name);
                root.Add<BaseUI>();
                std::string id = name;
                // The handler notes which template was clicked and closes nothing, so the stack
                // changes only when a test pushes or pops.
                ui::MakeButton(root, "Back", "Back", "Button", [this, id] { clicks.push_back(id); }).Add<AndroidBackButton>();
                return root.Handle();
            });
        // Both popups come from one template and so record the same id. To tell them apart a test
        // has to look at the button's parent.
        MakeScreens({{"HomeMenu", {eUIType::Menu, "Test/MenuWithBack"}},
                     {"SettingPopup", {eUIType::Popup, "Test/PopupWithBack"}},
                     {"SpinPopup", {eUIType::Popup, "Test/PopupWithBack"}}});
        canvas = screens;
    }
    void PressBack() {
        InputFeed::KeyTap(KeyCode::Escape);
        Frames(2);
    }
};

TEST_F(BackButtonTest, OnePressClicksOnlyTheTopMostBackButton) {
    canvas->Push(eUIName::HomeMenu);
    auto settings = canvas->Push(eUIName::SettingPopup);
    auto spin = canvas->Push(eUIName::SpinPopup);
    Frames(1);
    PressBack();
    ASSERT_EQ(clicks.size(), 1u);
    // The click id cannot separate settings from spin, so the parent of the top-most button shows
    // that the last popup pushed holds it.
    EXPECT_EQ(AndroidBackButton::TopMost()->GetGameObject()->GetTransform()->Parent(), spin->GetTransform());

    // Pushed before the two older popups are popped, so the buttons below the top one leave out of
    // order and the newest has to stay the top-most.
    canvas->Push(eUIName::SettingPopup);  // a second settings popup, pushed last
    spin->Pop();
    settings->Pop();
    clicks.clear();
    PressBack();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Test/PopupWithBack"}));
    canvas->Pop(eUIType::Popup);
    clicks.clear();
    PressBack();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Test/MenuWithBack"})) << "with no popup, the menu's back button";
}
