/*
 * Opens the settings popup from the home screen, from a night and from the runner, and checks how
 * each place changes its buttons, the clock and the game behind it. The single value passed on
 * opening tells the popup whether it came from home; the rest depends on the scene it finds.
 * Changes made in the popup are read back from the profile, and a listener in the scene counts the
 * events it posts. Opening and closing are animated, so frames are run before a final state is
 * checked.
 */
#include <gtest/gtest.h>

#include "GameTool/Events/EventDispatcherExtension.h"
#include "Home/Settings/SettingPopup.h"
#include "Night/GameController.h"
#include "HomeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

using namespace GameTool;

namespace {

// Counts the posts of one event.
class EventCounter : public engine::Behaviour {
public:
    // Reading an event that was not posted gives 0, because the map creates a missing entry with
    // that value.
    std::map<EventID, int> posts;
    void Listen(EventID id) {
        RegisterListener(this, id, [this, id](engine::Component*, const std::any&) { ++posts[id]; });
    }
};

class SettingPopupTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        GameTool::RegisterGameScenes();
        StartHome(kRows, {2026, 12, 27, 12, 0, 0, 361, 0});
        Count();
    }
    // The counter lives in the active scene, so a test that loads another scene must call this
    // again, and its counts start from 0.
    void Count() {
        counter = engine::GameObject::Create("Counter")->AddComponent<EventCounter>();
        for (EventID id : {EventID::UpdatePlayerInfo, EventID::PauseGame, EventID::ContinueGame}) counter->Listen(id);
    }
    engine::Ref<SettingPopup> Open(bool fromHome) {
        // `fromHome` is the popup's one argument, and the frames after it let the opening
        // animation finish.
        auto popup = Show<SettingPopup>(eUIName::SettingPopup, {fromHome});
        Frames(30);
        return popup;
    }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b != nullptr && b->GetGameObject()->ActiveSelf(); }
    // The search takes in inactive children, and the result is whether the image component is
    // enabled, not whether its object is active.
    static bool OffPicture(const engine::Ref<engine::Toggle>& t) {
        return t->GetGameObject()->GetComponentInChildren<engine::Image>(true)->Enabled();
    }

    inline static const Rows kRows{{"SettingPopup", {eUIType::Popup, "Screens/SettingPopup"}}};
    engine::Ref<EventCounter> counter;
};

TEST_F(SettingPopupTest, FromHomeAClosesButtonFromPlayResumeAndHome) {
    auto popup = Open(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->closeBtn));
    EXPECT_FALSE(Shown(popup->resumeButton));
    EXPECT_FALSE(Shown(popup->homeButton));
    popup->CloseClick();
    Frames(30);
    EXPECT_FALSE(screens->IsShowing(eUIName::SettingPopup));
    popup = Open(false);
    EXPECT_FALSE(Shown(popup->closeBtn));
    EXPECT_TRUE(Shown(popup->resumeButton));
    EXPECT_TRUE(Shown(popup->homeButton));
    EXPECT_EQ(engine::Time::TimeScale(), 1);  // neither home nor a night stops time
}

TEST_F(SettingPopupTest, InANightTheNightsCanvasHidesUntilTheCloseEndsAndTimeRuns) {
    auto night = engine::GameObject::Create("GameController")->AddComponent<Night::GameController>();
    auto canvas = engine::GameObject::Create("CanvasScreenSpace");
    // The popup reaches the night's canvas through this field, so it is set before the popup
    // opens.
    night->canvasScreenSpace = engine::Ref<engine::GameObject>(canvas);
    Frames(2);
    auto popup = Open(false);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // Unlike the runner, a night gets no pause event and its clock keeps running.
    EXPECT_EQ(counter->posts[EventID::PauseGame], 0);
    popup->CloseClick();
    EXPECT_FALSE(canvas->ActiveSelf());  // until the close animation ends
    Frames(30);
    EXPECT_FALSE(screens->IsShowing(eUIName::SettingPopup));
    EXPECT_TRUE(canvas->ActiveSelf());
}

TEST(SettingPopupVersion, TheBuildNumberFollowsUnlessItIsZero) {
    EXPECT_EQ(SettingPopup::VersionLine("1.0", "0"), "V 1.0");
    EXPECT_EQ(SettingPopup::VersionLine("1.0", "12"), "V 1.0(12)");
}

TEST_F(SettingPopupTest, TheSwitchesSaveAtOnceAndShowTheirOffPicture) {
    auto popup = Open(true);
    EXPECT_TRUE(popup->musicToggle->IsOn());
    EXPECT_FALSE(OffPicture(popup->musicToggle));
    popup->musicToggle->SetIsOn(false);
    popup->soundToggle->SetIsOn(false);
    popup->vibrateToggle->SetIsOn(false);
    EXPECT_FALSE(profile->Music());
    EXPECT_FALSE(profile->SoundFX());
    EXPECT_FALSE(profile->Vibrate());
    EXPECT_TRUE(OffPicture(popup->musicToggle));
    // Reads the stored profile again, so the next check would fail if the switch had changed just
    // the value in memory.
    profile->LoadAllData();
    EXPECT_FALSE(profile->Music());  // saved
    popup->CloseClick();
    Frames(30);
    popup = Open(true);
    EXPECT_FALSE(popup->musicToggle->IsOn());
    EXPECT_TRUE(OffPicture(popup->musicToggle));
    popup->musicToggle->SetIsOn(true);
    EXPECT_TRUE(profile->Music());
    EXPECT_FALSE(OffPicture(popup->musicToggle));
}

TEST_F(SettingPopupTest, EveryNonEmptyNameIsSavedAndAnnounced) {
    auto popup = Open(true);
    EXPECT_EQ(popup->inputField->GetText(), "Player #4587");
    // Each change of text counts as an edit, so two calls save twice and post twice, without any
    // confirming step.
    popup->inputField->SetText("W");
    popup->inputField->SetText("We");
    EXPECT_EQ(profile->PlayerName(), "We");
    EXPECT_EQ(counter->posts[EventID::UpdatePlayerInfo], 2);
    // An empty name is neither saved nor announced, yet the field stays empty and is not refilled
    // with the old name.
    popup->inputField->SetText("");
    EXPECT_EQ(profile->PlayerName(), "We");
    EXPECT_EQ(popup->inputField->GetText(), "");
    EXPECT_EQ(counter->posts[EventID::UpdatePlayerInfo], 2);
}

TEST_F(SettingPopupTest, InTheRunnerTimeStandsStillAndHomeRestoresIt) {
    engine::SceneManager::LoadScene("RunModeScene");
    // Loading the scene brings in another canvas manager; `Open` goes through `screens`, which has
    // to point at it.
    screens = CanvasManager::Instance();  // the runner's own screens
    Count();
    Frames(2);
    auto popup = Open(false);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(counter->posts[EventID::PauseGame], 1);
    popup->OnSelectModeClick();
    // The first tap has already begun to leave, so this one must not post a second `ContinueGame`.
    popup->OnSelectModeClick();  // a second tap
    Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(counter->posts[EventID::ContinueGame], 1);
    // Leaves time for the change of scene; the clock must still run at normal speed once home is
    // active.
    Frames(240);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "HomeScene");
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
