/*
 * Makes the player hold a button while a record plays, and closes once it has been held long
 * enough. MouseDown lowers the arm, spins the disc, starts the music and launches TimeUp, which
 * restarts itself every second and counts in secondMouseDown. MouseUp stops the sound and the
 * count, and an early release also undoes the progress. check stays true until the hold is
 * complete and gates the counting.
 */
#include "Tasks/Tap/CharcoalDiscManager.h"

#include "GameTool/Audio/AudioManager.h"
#include "Tasks/Frame/TaskArt.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

void CharcoalDiscManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<CharcoalDiscManager>("Screens/CharcoalDisc", Frame({940, 1300}));
}

void CharcoalDiscManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::CharcoalDisc;
    MakeTitle(content, "PLAY THE RECORD");
    // The turntable: a plinth, the disc with its grooves and label, and the tone arm.
    auto deck = Shape(content, "Deck", {820, 680}, {0, 80}, "Task/Box", Art::Wood);
    auto disc = Shape(deck, "Disc", {600, 600}, {-60, 0}, "Task/Round", Art::Ink);
    for (float size : {500.f, 400.f, 300.f}) Shape(disc, "Groove", {size, size}, {0, 0}, "Ring", Art::Steel);
    auto label = Shape(disc, "Label", {190, 190}, {0, 0}, "Task/Round", Art::Red);
    Shape(label, "Mark", {60, 24}, {0, 55}, "RoundedRect", Art::Gold);
    Shape(label, "Hole", {26, 26}, {0, 0}, "Circle", Art::Ink);
    pointerRotate = Ref<RectTransform>(disc.GetRectTransform());
    // The pivot at the middle of the top edge makes the arm swing from its upper end when
    // MouseDown rotates it.
    auto arm = ui::Panel(deck, "Lever", UiAnchors::Center(), {44, 400}, "Task/Box", Art::Grey)
                   .Pivot({0.5f, 1})
                   .At(kLeverUp)
                   .RaycastTarget(false);
    Shape(arm, "Head", {80, 80}, {0, -190}, "Task/Box", Art::Pale);
    Shape(arm, "Pivot", {90, 90}, {0, 180}, "Task/Round", Art::Steel);
    leverRotate = Ref<RectTransform>(arm.GetRectTransform());
    // The play button: press and hold.
    auto button = ui::Panel(content, "PlayButton", UiAnchors::Center(), {420, 180}, "ButtonGreen").At({0, -430});
    ui::Label(button, "Text", "HOLD PLAY", 52, Art::Night);
    BindPress(button, [](TaskPopup& p) { static_cast<CharcoalDiscManager&>(p).MouseDown(); },
              [](TaskPopup& p) { static_cast<CharcoalDiscManager&>(p).MouseUp(); });
    hand = MakeHand(content, {150, -500});
}

void CharcoalDiscManager::StopSfx() {
    // The check comes first so that Instance is not called when there is no valid audio manager to
    // silence.
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->StopSFX();
}

void CharcoalDiscManager::MouseDown() {
    ShowTut(false);
    Shot(eSoundName::ClickMiniTaskBtn);
    if (leverRotate != nullptr) {
        leverRotate->SetAnchoredPosition(kLeverDown);
        leverRotate->SetLocalRotation(-25);
    }
    // The previous spin is ended before a new one starts, or two tweens would turn the same disc.
    discTween_.Kill();
    if (pointerRotate != nullptr)
        discTween_ = Tweens::DOLocalRotate(pointerRotate, pointerRotate->LocalRotation() + 240, float(maxTimeRepare + 3))
                         .SetEase(Ease::Linear);
    Shot(eSoundName::MusicPlayer);
    StartRoutine("TimeUp", TimeUp());
    if (!check) StopRoutine("TimeUp");
}

Routine CharcoalDiscManager::TimeUp() {
    co_await WaitRealtime(1);
    // The closing pass comes one second after the count reaches the limit. If maxTimeRepare were
    // 3, a hold from zero would count at 1, 2 and 3 s and close at 4 s.
    if (secondMouseDown < maxTimeRepare) {
        ++secondMouseDown;
        if (check) StartRoutine("TimeUp", TimeUp());
    } else {
        check = false;
        Close();
    }
}

void CharcoalDiscManager::OnReported() { StopSfx(); }

void CharcoalDiscManager::MouseUp() {
    StopSfx();
    // Releasing before the limit throws away the seconds held and lifts the arm. Once the limit is
    // reached the count and the lowered arm are kept, so another press needs just one more second.
    if (secondMouseDown < maxTimeRepare) {
        secondMouseDown = 0;
        discTween_.Kill();
        if (leverRotate != nullptr) {
            leverRotate->SetAnchoredPosition(kLeverUp);
            leverRotate->SetLocalRotation(0);
        }
    }
    // Runs for every release, so a tick still waiting cannot add time while the button is up.
    StopRoutine("TimeUp");
}

void CharcoalDiscManager::OnOpened() { RunHandCycle(); }

}  // namespace Tasks
