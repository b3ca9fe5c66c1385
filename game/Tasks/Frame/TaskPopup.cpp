/*
 * Drives a task popup from creation to its report. BuildContent lays it out, Init resets each
 * showing and hooks the animator on the first one, and from then on the animator's events carry
 * control: the end of opening shows the hand and retries a success still owed, the end of closing
 * pops the popup. Close is the gate for success, holding it back or reporting it. Three flags
 * share the state: closingShowing_ lasts one showing, pendingCompletion_ survives until a Close
 * goes through, and reported_ stays set once a report is made.
 */
#include "Tasks/Frame/TaskPopup.h"

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/Rig/RigController.h"
#include "Tasks/Frame/MissionPopupController.h"
#include "Tasks/Frame/TaskArt.h"
#include "Tasks/Frame/TaskNight.h"
#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::EventID;

GameTool::PopupDef TaskPopup::Frame(Vector2 size) {
    GameTool::PopupDef def;
    def.contentSize = size;
    def.closeButton = false;
    def.closeOnBackKey = false;
    return def;
}

void TaskPopup::Shot(GameTool::eSoundName sound) {
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(sound, 1);
}

void TaskPopup::PostDoneTut(Component* sender) { GameTool::PostEvent(sender, EventID::DoneTutMiniTask); }

// The layout is built on each call, but created_ lets the controller component and OnCreate
// through once. OnCreate comes last because it may read the widgets that BuildTask has just made.
void TaskPopup::BuildContent(UiNode content) {
    BuildTask(content);
    if (!created_) {
        created_ = true;
        GetGameObject()->AddComponent<MissionPopupController>();
        OnCreate();
    }
}

void TaskPopup::Init(const Args& args) {
    // Cleared first, since Close returns at once while it is set. pendingCompletion_ is left alone
    // here so that a held-back success reaches the end of this opening.
    closingShowing_ = false;
    BasePopup::Init(args);  // the open animation
    OnShow();
    if (!firstShowDone_) FirstShow();
}

// Hooks the animator and the events once per popup object; firstShowDone_ keeps later showings
// from registering the listeners again. The animator callbacks test their handle before using it,
// so one that fires after the popup is gone does nothing.
void TaskPopup::FirstShow() {
    firstShowDone_ = true;
    ShowTut(false);
    if (popupAnimator != nullptr) {
        Ref<TaskPopup> self(this);
        popupAnimator->SetEventEndAnimOpenPopup([self] {
            if (self != nullptr) self->EventEndAnimOpen();
        });
        popupAnimator->SetEventStartAnimClosePopup([self] {
            if (self != nullptr) self->EventStartAnimClose();
        });
        popupAnimator->SetEventEndAnimClosePopup([self] {
            if (self != nullptr) self->EventEndAnimClose();
        });
    }
    loseListener_ = GameTool::RegisterListener(this, EventID::Lose, &TaskPopup::OnLoseEvent);
    if (listensDoneTut)
        doneTutListener_ = GameTool::RegisterListener(this, EventID::DoneTutMiniTask,
                                                      [this](Component*, const std::any&) { ShowTut(false); });
}

void TaskPopup::OnDestroy() {
    // The listeners are registered in FirstShow, so a popup that was built but not shown has none
    // to remove.
    if (!firstShowDone_) return;
    GameTool::RemoveListener(this, EventID::Lose, loseListener_);
    if (listensDoneTut) GameTool::RemoveListener(this, EventID::DoneTutMiniTask, doneTutListener_);
}

void TaskPopup::OnLoseEvent() {
    if (!GetGameObject()->ActiveInHierarchy()) return;  // hidden popups stay as they are
    OnLose();
    Pop();
}

// Hiding works at any time and leaves showTut as it was; showing uses it up. At a second opening
// ShowTut(true) finds showTut false and changes nothing.
void TaskPopup::ShowTut(bool show) {
    if (handTut == nullptr) return;
    if (!show) {
        handTut->SetActive(false);
    } else if (showTut) {
        showTut = false;
        handTut->SetActive(true);
    }
}

void TaskPopup::EventEndAnimOpen() {
    ShowTut(true);
    OnOpened();
    // A success that a lost night held back, or a solved task hidden before it could report,
    // finishes now.
    if (pendingCompletion_ || (IsSolved() && !reported_)) {
        Log::Info("Task " + engine::EnumName(mission) + " finishes its held-back success");
        // Close repeats its own checks, so if the night is still lost the success is simply held
        // again.
        Close();
    }
}

void TaskPopup::OnOpened() { PlayHand(handGraphic_, "hand_loop", true); }

void TaskPopup::EventStartAnimClose() { Shot(GameTool::eSoundName::CompleteTask); }

void TaskPopup::EventEndAnimClose() {
    // closingShowing_ is set in Close, so a close animation started another way ends without a
    // report.
    if (reportsAtCloseEnd && closingShowing_) Report();
    Pop();
}

void TaskPopup::Report() {
    reported_ = true;
    Log::Info("Task completed: " + engine::EnumName(mission));
    GameTool::PostEvent(this, EventID::MissionCompleled, mission);
    OnReported();
}

void TaskPopup::Close() {
    // Once a showing is closing, further calls are dropped, which keeps the task from being
    // reported twice.
    if (closingShowing_) return;
    if (TaskNight::IsLost() || !GetGameObject()->ActiveInHierarchy()) {
        pendingCompletion_ = true;
        return;
    }
    // Both flags change before Report, so an OnReported hook that calls Close again returns at the
    // guard above.
    closingShowing_ = true;
    pendingCompletion_ = false;
    if (!reportsAtCloseEnd) Report();
    // With no animator there is no end event to wait for, so the end step runs directly and still
    // makes the late report and the pop. The start event is skipped too, and with it the sound.
    if (popupAnimator != nullptr && popupAnimator->animator != nullptr)
        popupAnimator->CloseAnimator();
    else
        EventEndAnimClose();
}

UiNode TaskPopup::MakeTitle(UiNode content, const std::string& text) {
    return ui::Label(content, "Title", text, 64, Art::Gold)
        .Anchor(UiAnchors::Top())
        .Size({800, 110})
        .At({0, -95});
}

UiNode TaskPopup::Point(Transform* parent, const std::string& name, Vector2 at) {
    auto point = ui::Group(parent, name);
    point.Anchor(UiAnchors::Center()).Size({10, 10}).At(at);
    return point;
}

UiNode TaskPopup::Shape(Transform* parent, const std::string& name, Vector2 size, Vector2 at,
                        const std::string& sprite, Color color) {
    return ui::Panel(parent, name, UiAnchors::Center(), size, sprite, color).At(at).RaycastTarget(false);
}

// The hand sits in a group that carries its position and rotation. ShowTut switches that group,
// while clips play on the skeleton inside it. Both handles are stored on the popup, so a second
// call would make the frame drive the newer hand.
Ref<SkeletonGraphic> TaskPopup::MakeHand(UiNode parent, Vector2 at, float rotation) {
    auto tut = ui::Group(parent, "Tut");
    tut.Anchor(UiAnchors::Center()).Size({200, 200}).At(at).Rotation(rotation);
    tut.RaycastTarget(false);
    auto handNode = ui::Group(tut, "Hand");
    auto hand = handNode.Add<SkeletonGraphic>("UI/TutorialHand");
    hand->SetUnitScale(320);
    hand->SetRaycastTarget(false);
    handTut = tut.Handle();
    handGraphic_ = hand;
    tut.Active(false);
    return hand;
}

// Each step starts the next from its completion callback, and the cycle ends as soon as a callback
// finds the popup gone or hidden. It does not resume by itself; RunHandCycle has to be called
// again.
void TaskPopup::RunHandCycle() {
    Ref<TaskPopup> self(this);
    PlayHand(handGraphic_, "hand_on", false, [self] {
        if (self == nullptr || !self->GetGameObject()->ActiveInHierarchy()) return;
        PlayHand(self->handGraphic_, "hand_loop", true);
        self->RestartRoutine("HandLoopWait", self->HandLoopWait());
    });
}

Routine TaskPopup::HandLoopWait() {
    co_await Wait(0.5);
    Ref<TaskPopup> self(this);
    PlayHand(handGraphic_, "hand_off", false, [self] {
        if (self != nullptr && self->GetGameObject()->ActiveInHierarchy()) self->RunHandCycle();
    });
}

// The handlers are plain function pointers, so they cannot capture anything; whatever they need
// must be reached through the popup passed to them.
void TaskPopup::BindPress(UiNode button, void (*down)(TaskPopup&), void (*up)(TaskPopup&)) {
    auto trigger = button.Add<EventTrigger>();
    Ref<TaskPopup> self(this);
    trigger->AddListener(EventTriggerType::PointerDown, [self, down](PointerEventData&) {
        if (self != nullptr) down(*self);
    }, Ref<Object>(self));
    trigger->AddListener(EventTriggerType::PointerUp, [self, up](PointerEventData&) {
        if (self != nullptr) up(*self);
    }, Ref<Object>(self));
}

// With a null hand, or with neither a manager nor a valid skeleton, nothing plays and onComplete
// is not called, so a hand cycle waiting for it stops there.
void TaskPopup::PlayHand(const Ref<SkeletonGraphic>& hand, const std::string& clip, bool loop,
                         std::function<void()> onComplete) {
    if (hand == nullptr) return;
    if (GameTool::MixSkinManager::IsInstanceValid()) {
        GameTool::MixSkinManager::Instance()->SetAnimation(hand, clip, loop, 1.f, std::move(onComplete));
    } else if (hand->IsValid()) {
        GameTool::RigController::PlayAnim(*hand, 0, clip, loop, 1.f, std::move(onComplete));
    }
}

}  // namespace Tasks
