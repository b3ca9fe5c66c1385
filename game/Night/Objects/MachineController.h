#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Night {

// A machine that needs a number of hits (a rope's tip) before it is done; each hit counts one
// toward the night's target and lowers its lever a step.
class MachineController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> control;  // the lever
    int numberActive = 0;                     // hits still needed
    int hits = 0;                             // hits taken, sound only included
    engine::Ref<engine::GameObject> waypoint;
    std::vector<engine::Ref<engine::SpriteRenderer>> spr_original;
    std::vector<std::string> spr_done;        // sprite i replaces renderer i when done
    std::vector<engine::Color> color_done;    // the drawn look's done colours, by renderer
    engine::Ref<engine::Collider2D> myBox;    // tagged "Machine"; off when done
    engine::Ref<engine::GameObject> smoke, electric;

    void InitData(int n) { numberActive = n; }
    void UpdateProcess();
    void CheckPointMachine();
    void ActiveWayPoint(bool value);
    bool Done() const { return numberActive <= 0; }

    static engine::Ref<MachineController> Create(engine::Transform* parent, engine::Vector2 at, int hitsNeeded);

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowDone();
    bool listening_ = false;
};

}  // namespace Night
