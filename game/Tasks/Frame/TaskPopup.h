#pragma once
#include <functional>
#include <string>

#include "Data/Types/MissionIngameName.h"
#include "GameTool/Screens/BasePopup.h"
#include "GameTool/Events/EventCallback.h"
#include "GameTool/Singleton.h"
#include "GameTool/Audio/eSoundName.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/time/Routine.h"

namespace Tasks {

// The frame every task popup shares. It opens with the popup animation, shows the tutorial hand
// once per popup object (at the end of the first opening), hides at once when the night is lost,
// and on success posts MissionCompleled with the task's MissionIngameName, then plays the close
// animation (CompleteTask sounds at its start) and pops itself. A task popup has no close button:
// it stays until the task succeeds or the night is lost.
//
// A family derives from it, builds its layout in BuildTask and overrides the hooks it needs.
class TaskPopup : public GameTool::BasePopup {
public:
    GameTool::MissionIngameName mission = GameTool::MissionIngameName::None;
    // The tutorial hand may still be shown once.
    bool showTut = true;
    engine::Ref<engine::GameObject> handTut;
    // Whether a DoneTutMiniTask post hides this popup's hand.
    bool listensDoneTut = true;
    // The report waits for the end of the close animation (a loss during it reports nothing).
    bool reportsAtCloseEnd = false;

    void Init(const Args& args) override;
    // The completion: posts the report and starts the close animation, unless the night is lost
    // (the success then waits for the next showing) or this showing has already reported.
    void Close();
    void ShowTut(bool show);

    void EventEndAnimOpen();
    void EventStartAnimClose();
    void EventEndAnimClose();

    // This showing has reported its success (it is closing).
    bool IsClosingShowing() const { return closingShowing_; }
    bool HasPendingCompletion() const { return pendingCompletion_; }

    // The frame a task popup is built with: the panel, no close button.
    static GameTool::PopupDef Frame(engine::Vector2 size);
    static void Shot(GameTool::eSoundName sound);
    static void PostDoneTut(engine::Component* sender);
    // An empty point (a marker other parts are placed at) at `at` from its parent's centre.
    static engine::UiNode Point(engine::Transform* parent, const std::string& name, engine::Vector2 at);
    // A shape of that size centred at `at` from its parent's centre, taking no touches.
    static engine::UiNode Shape(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 at, const std::string& sprite, engine::Color color);

protected:
    void BuildContent(engine::UiNode content) final;
    // The popup's own widgets, inside the panel.
    virtual void BuildTask(engine::UiNode content) = 0;
    // At creation, after the layout (random draws, bindings, fixing editor data).
    virtual void OnCreate() {}
    // The show-time reset, after the open animation has been started.
    virtual void OnShow() {}
    // The hand clip, at every end of the open animation (the hand's looped press by default).
    virtual void OnOpened();
    // Before a lost night hides the popup (put moving parts back).
    virtual void OnLose() {}
    // Right after the report.
    virtual void OnReported() {}
    // The task is in its solved state (checked when a showing finishes opening).
    virtual bool IsSolved() const { return false; }

    // A title at the panel's top.
    engine::UiNode MakeTitle(engine::UiNode content, const std::string& text);
    // The tutorial hand at `at` (centre anchored); hidden until the frame shows it.
    engine::Ref<engine::SkeletonGraphic> MakeHand(engine::UiNode parent, engine::Vector2 at, float rotation = 0);
    const engine::Ref<engine::SkeletonGraphic>& HandGraphic() const { return handGraphic_; }
    // The skeleton hand's endless cycle: "hand_on", then "hand_loop" for 0.5 s, then "hand_off".
    void RunHandCycle();
    // Binds a press and a release of the button (its pointer-down and pointer-up).
    void BindPress(engine::UiNode button, void (*down)(TaskPopup&), void (*up)(TaskPopup&));
    // Plays a clip of the hand skeleton, through the skeleton manager when there is one.
    static void PlayHand(const engine::Ref<engine::SkeletonGraphic>& hand, const std::string& clip, bool loop,
                         std::function<void()> onComplete = nullptr);

    void OnDestroy() override;

private:
    engine::Routine HandLoopWait();
    void FirstShow();
    void OnLoseEvent();
    void Report();

    engine::Ref<engine::SkeletonGraphic> handGraphic_;
    bool created_ = false;
    bool firstShowDone_ = false;
    bool closingShowing_ = false;
    bool pendingCompletion_ = false;
    bool reported_ = false;
    GameTool::EventCallback loseListener_, doneTutListener_;
};

// A task popup that its small parts (a dragged piece, a wire end, a number button) reach through
// Instance(); the one-instance rule of the screen singletons.
template <class T>
using TaskSingleton = GameTool::Singleton<T, TaskPopup>;

}  // namespace Tasks
