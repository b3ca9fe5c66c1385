#pragma once
#include "GameTool/Events/EventCallback.h"
#include "GameTool/Screens/SingleJoystick.h"
#include "Night/Crew/CharacterManager.h"
#include "engine/render/Light2D.h"

namespace Night {
class GamePlayMenu;

// The crew figure the player steers: joystick or arrow keys, hiding in cabinets through the
// action button, task stations, the booster skills, a diamond now and then for a delivered key
// or a finished task, and the only figure that is revived (near the start, untouchable for 5 s
// while it blinks).
class CharacterControl : public CharacterManager {
public:
    static constexpr float kSpeed = 8;
    static constexpr float kImmortalTime = 5;
    static constexpr float kBlinkStep = 0.2f;
    static constexpr float kReviveBelowStart = 3;

    engine::Ref<engine::GameObject> warningBlue, warningRed;
    engine::Ref<engine::Light2D> lightBodyNormal;
    float timeImmortal = 0;
    float alphaColor = 1;
    engine::Ref<engine::GameObject> arrowDisplay;
    engine::Ref<GamePlayMenu> gameplaymenu;
    engine::Ref<GameTool::SingleJoystick> joystick;
    engine::Vector2 move_arrow{};
    engine::Vector2 dir_face{1, 1};
    GameTool::BossType deadByBossType = GameTool::BossType::None;

    void SetAnimation() override;
    void KeyCollect() override;
    void WinState() override;
    void LoseState() override;
    void CabinetHide() override;
    void StunnedState() override;
    void DeadState(GameTool::BossType bossType, engine::Transform* posCaught) override;
    void CheckHandDragDone() override;
    void Revive() override;
    void GlobalLight_Skill() override;
    void Accelation_Skill() override;
    void DropStraw_Skill() override;
    void MoreTime() override;
    void HandleAnimationStateEvent(const std::string& eventName) override;

    void Init();
    void SetJoystick(engine::Ref<GameTool::SingleJoystick> stick) { joystick = std::move(stick); }
    // Applies the boosters of the night controller's list, in list order.
    void CheckDataSkill();
    void GetIndexJoystick();
    void Move_rb2D();
    void MissionCompletedEventRegisterListener(engine::Component* sender, const std::any& param);
    void CheckWarningAttack() {}

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    nlohmann::ordered_json DumpEntry() const override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine WaitJoystick();
    engine::Routine DelayStunned();
    engine::Routine ReloadData();
    void DiamondBonus();
    void SetWarnings(bool on);
    GameTool::EventCallback missionListener_, playerInfoListener_;
    bool listening_ = false;
};

}  // namespace Night
