#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Night {

// A door of the level. `opened` is true while the door stands closed across its passage (at
// construction and after it closes again), false while it is slid open.
//
// A switch door (doorModeRun false) opens when something activates one of its switches, stays
// open 5 s and closes; a timed door cycles by itself: closed with a countdown, open, a blinking
// warning line, closed again.
class DoorObject : public engine::Behaviour {
public:
    bool opened = true;
    bool doorModeRun = false;  // a race-night timed door
    float delayDoorOpenModeRun = 5;   // closed phase of a timed door (and its countdown's start)
    float delayDoorCloseModeRun = 5;  // open phase of a timed door, warning included
    float delayOnStart = 0;
    float currTimeOpen = 0;
    bool firstTimeOpen = false;
    int lineWarningCount = 0;
    int cycles = 0;  // open-and-close cycles begun
    std::vector<engine::Ref<engine::SpriteRenderer>> switchDoor;  // each on a direct child holding its trigger
    engine::Ref<engine::GameObject> door;  // the moving leaf
    float point1 = 0, point2 = 0;  // local y of the leaf closed and open
    bool isVertical = false;       // opens by scaling the leaf's height to 0
    engine::Ref<engine::Collider2D> myBox;
    engine::Ref<engine::TextMesh> timeOpenTxt;
    engine::Ref<engine::SpriteRenderer> line;

    // A switch door starts its open-and-close cycle; a timed door ignores the call.
    virtual void ActivatedDoor();
    // The leaf is out of the passage (between the open step and the close step).
    bool IsOpen() const { return isOpen_; }

    // A door across `size` (world units) at `at`: switches on both sides, the leaf sliding along y.
    static engine::Ref<DoorObject> Create(engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                                          bool timed, int layer);

protected:
    void Start() override;

private:
    engine::Routine DelayDoor();
    engine::Routine CooldownTime();
    engine::Routine Open();
    engine::Routine Close();
    void LineWarning();
    void SetSwitches(bool armed);
    // The closed leaf's world box, kept while its collider stands in the world.
    void KeepPassage();
    // The path grid under the leaf is tested again (the whole grid while no box is known yet).
    void RescanPassage();
    bool isOpen_ = false;
    std::optional<engine::Rect> passage_;
    engine::Ref<engine::GridGraph> grid_;
};

}  // namespace Night
