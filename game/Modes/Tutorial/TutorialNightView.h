#pragma once
#include "Night/TutorialLink.h"

namespace Modes {

// The night objects' view of the tutorial scene: its manager, HUD and player figure.
class TutorialNightView : public Night::TutorialLink::View {
public:
    bool Running() const override;
    bool HudExists() const override;
    std::optional<GameTool::NightKind> LessonNight() const override;
    void SetActiveMission(GameTool::MissionIngameName task) const override;
    void ActiveMissionButton(bool shown) const override;
    void ShowMission() const override;
    void DeliverKey() const override;
    void CollectBlood() const override;
    void TouchMachine() const override;
    void UpdateStateMission(GameTool::MissionIngameName task) const override;
    Night::CharacterControl* Player() const override;
};

}  // namespace Modes
