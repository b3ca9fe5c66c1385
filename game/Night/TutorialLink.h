#pragma once
#include <memory>
#include <optional>

#include "Data/Rules/NightKind.h"
#include "Data/Types/MissionIngameName.h"

namespace Night {
class CharacterControl;

// The night's one view of the tutorial scene, which plays a lesson with the night's own figure,
// key, delivery point, task station and monsters. The tutorial installs it (through the game's
// wiring); without it, or outside the tutorial scene, every answer is "no tutorial" and every
// call does nothing.
class TutorialLink {
public:
    class View {
    public:
        virtual ~View() = default;
        // The tutorial scene's manager exists.
        virtual bool Running() const { return false; }
        // Its HUD exists.
        virtual bool HudExists() const { return false; }
        // The night kind of the lesson being played, when one is.
        virtual std::optional<GameTool::NightKind> LessonNight() const { return std::nullopt; }
        // The player's figure stands in (or left) a task station.
        virtual void SetActiveMission(GameTool::MissionIngameName) const {}
        virtual void ActiveMissionButton(bool) const {}
        // The mission button was pressed.
        virtual void ShowMission() const {}
        // The player's figure arrived at the delivery point with the key.
        virtual void DeliverKey() const {}
        virtual void CollectBlood() const {}
        virtual void TouchMachine() const {}
        // A task station finished its task.
        virtual void UpdateStateMission(GameTool::MissionIngameName) const {}
        // The tutorial's player figure (the hand button acts with it).
        virtual CharacterControl* Player() const { return nullptr; }
    };

    static void Install(std::unique_ptr<View> view);
    static const View& Get();
    static bool Running() { return Get().Running(); }
};

}  // namespace Night
