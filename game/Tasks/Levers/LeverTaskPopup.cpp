/*
 * Runs a lever task from the pull to completion. BuildTask places the derived class's machine and
 * the lever in one shaking group, and OnCreate records the rest positions that a lost night
 * restores. The handle and the switch button both lead to CheckSuccess, which chains its steps
 * through tween callbacks: pointer down, OnSwitched, shake, Close. The switched flag lets one such
 * chain start per showing, and the handle's canCheck keeps it locked until the popup has opened.
 */
#include "Tasks/Levers/LeverTaskPopup.h"

#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

namespace {
constexpr float kLeverX = 330;
constexpr float kHandleY = 170, kMarkY = -190;
}  // namespace

void LeverTaskPopup::BuildTask(UiNode panel) {
    MakeTitle(panel, TitleText());
    ui::Label(panel, "Hint", "PULL THE LEVER DOWN", 40, Art::Pale).Anchor(UiAnchors::Center()).Size({860, 80})
        .At({0, 420});
    auto shaking = ui::Group(panel, "Content");
    content = shaking.Handle();
    // Built before the lever parts, so the track and handle are drawn over the machine where they
    // meet.
    BuildMachine(shaking);
    // The lever: a track, the mark to pull past, the handle; the switch plate and its pointer.
    Shape(shaking, "Track", {110, 560}, {kLeverX, -10}, "Task/Box", Art::Night);
    auto mark = Shape(shaking, "Mark", {170, 16}, {kLeverX, kMarkY}, "RoundedRect", Art::Gold);
    auto plate = Shape(shaking, "Switch1", {120, 100}, {kLeverX, 350}, "Triangle", Art::Green);
    switch1 = plate.Handle();
    auto pointer = Shape(shaking, "Switch2", {50, 50}, {kLeverX + 110, kHandleY}, "Circle", Art::Red);
    switch2 = pointer.Handle();
    // The pointer's end point: same x as the pointer but at the mark's height, so it travels from
    // 170 to -190, a drop of 360.
    pos = Ref<Transform>(Point(shaking, "Pos", {kLeverX + 110, kMarkY}).GetRectTransform());
    auto handle = ui::Panel(shaking, "Handle", UiAnchors::Center(), {160, 160}, "Task/Round", Art::Red)
                      .At({kLeverX, kHandleY});
    Shape(handle, "Shine", {50, 50}, {-30, 30}, "Circle", Color::White().WithAlpha(0.5f));
    lever = handle.Add<SwitchLeverController>();
    lever->switchFake2 = Ref<Transform>(mark.GetRectTransform());
    lever->emptyGarbageTaskPopup = Ref<LeverTaskPopup>(this);
    Ref<LeverTaskPopup> self(this);
    // The button is a child of the panel, not of the shaking group, so it stays still during the
    // shake.
    auto button = ui::MakeButton(panel, "SwitchButton", "SWITCH", "ButtonGrey", [self] {
        if (self != nullptr) self->CheckSuccess();
    }, Ref<Object>(self));
    button.Size({360, 130}).At({0, -540});
    switchBtn = button.Get<Button>();
    MakeHand(panel, {kLeverX + 50, kHandleY - 60});
}

// Rest positions must be taken here, before any tween has moved the parts; OnLose puts them back
// to these values.
void LeverTaskPopup::OnCreate() {
    if (switch2 != nullptr) {
        Vector3 local = switch2->GetTransform()->LocalPosition();
        switch2OriginPos = {local.x, local.y};
    }
    if (content != nullptr) contentOrigin_ = content->GetTransform()->LocalPosition();
    if (lever == nullptr) Log::Warning("Lever task " + EnumName(mission) + ": no lever handle; only the switch works");
}

void LeverTaskPopup::OnShow() {
    ShowTut(false);
    switched = false;
    // Locks the handle during the opening animation; OnOpened releases it.
    if (lever != nullptr) lever->canCheck = false;
}

void LeverTaskPopup::OnOpened() {
    PlayHand(HandGraphic(), "hand_loop", true);
    if (lever != nullptr) lever->canCheck = true;
}

void LeverTaskPopup::CheckSuccess() {
    // A pull and a button press can both arrive in one showing; the first wins and the rest are
    // ignored until OnShow clears the flag.
    if (switched) return;
    switched = true;
    ShowTut(false);
    Shot(eSoundName::SwitchLevelButton);
    Ref<LeverTaskPopup> self(this);
    auto shake = [self] {
        if (self == nullptr) return;
        self->OnSwitched();
        // Without content there is nothing to shake, so the task completes straight after
        // OnSwitched.
        if (self->content == nullptr) {
            self->Close();
            return;
        }
        Tweens::DOShakePosition(Ref<Transform>(self->content->GetTransform()), kShakeTime, Vector3{30, 30, 0}, 10, 90,
                                false, true)
            .SetEase(Ease::Linear)
            .OnComplete([self] {
                if (self != nullptr) self->Close();
            });
    };
    if (switch1 != nullptr) Tweens::DOScaleY(Ref<Transform>(switch1->GetTransform()), -1, kSwitchTime).SetEase(Ease::Linear);
    // The pointer's tween is what starts the shake, so with no pointer or end point the shake is
    // called directly. Completion then comes after 2 s instead of 0.25 + 2 = 2.25 s.
    if (switch2 == nullptr || pos == nullptr) {
        Log::Warning("Lever task " + EnumName(mission) + ": no switch pointer or end point; shaking at once");
        shake();
        return;
    }
    // The tween works on world y, so the end point is read as a world position too; x stays as it
    // is.
    Tweens::DOMoveY(Ref<Transform>(switch2->GetTransform()), pos->Position().y, kSwitchTime)
        .SetEase(Ease::Linear)
        .OnComplete(shake);
}

void LeverTaskPopup::OnLose() {
    // The switch, the pointer and the shake stop where they are before everything goes back.
    for (auto& part : {switch1, switch2, content})
        if (part != nullptr) Tweens::KillByTarget(Ref<Transform>(part->GetTransform()));
    if (lever != nullptr) {
        Tweens::KillByTarget(Ref<Transform>(lever->GetTransform()));
        // This also unlocks the handle, but the next OnShow locks it again until the popup has
        // opened.
        lever->SetupStart();
    }
    if (switch1 != nullptr) switch1->GetTransform()->SetLocalScale({1, 1, 1});
    if (switch2 != nullptr) switch2->GetTransform()->SetLocalPosition({switch2OriginPos.x, switch2OriginPos.y, 0});
    if (content != nullptr) content->GetTransform()->SetLocalPosition(contentOrigin_);
    ResetParts();
}

}  // namespace Tasks
