#pragma once
#include <nlohmann/json.hpp>

#include "Data/Tables/MissionIngameInfo.h"
#include "Data/Types/MissionIngameName.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Night {

// A task station (trigger tagged "Mission"). A crew figure at the station does its task; the
// finished task is announced as MissionCompleled and the station with that task marks itself done.
class MissionInGameController : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    GameTool::MissionIngameName missionIngameName = GameTool::MissionIngameName::None;
    bool randomMission = false;
    bool completed = false;
    bool waiting = false;  // a character is at the station doing the task
    bool hide = false;     // removed from the scene on nights other than the task night
    bool live = false;     // set up for the task night (trigger on)
    GameTool::MissionIngameInfo info;
    engine::Ref<engine::SpriteRenderer> missionSprite;  // the station's body, coloured by its state
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::TextMesh> nameLabel;
    engine::Ref<engine::Collider2D> myBox;
    engine::Ref<engine::GameObject> waypoint;

    // Loads the task's table entry and sets the look for the night; false (logged) when the task
    // has no entry.
    virtual bool SetupStart();
    virtual void CompleteMission(GameTool::MissionIngameName name);
    void CheckPointMission();
    virtual void ShowWaypoint(bool show);
    // "idle", "busy", "done" or "off" (not the task night).
    std::string StateName() const;
    nlohmann::ordered_json DumpEntry() const;

    static engine::Ref<MissionInGameController> Create(engine::Transform* parent, engine::Vector2 at,
                                                       GameTool::MissionIngameName task, bool random);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMissionCompleted(GameTool::MissionIngameName name);
    void OnLose();
    void ApplyLook();
    bool listening_ = false;
    bool setUp_ = false;
    float pulse_ = 0;
};

}  // namespace Night
