#pragma once
#include <string>
#include <vector>

#include "Modes/Runner/RunModeTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace Modes {

// What a hazard shows of itself to whoever reads the way ahead (the automatic player, the state
// dump): its kind, what it is doing now, and the boxes where it hurts when it strikes, with the
// speed they move at in the world (the map's scroll included).
class RunModeHazard : public engine::Behaviour {
public:
    struct DangerBox {
        engine::Ref<engine::Transform> at;
        engine::Vector2 offset, size;
    };

    std::string kind;
    std::string state = "armed";
    std::vector<DangerBox> dangerBoxes;

    void SetState(std::string value) { state = std::move(value); }
    // Nothing left to fear from it.
    bool IsSpent() const { return state == "spent" || state == "detonated"; }
    std::vector<engine::Rect> Boxes() const;
    engine::Vector2 Velocity() const { return velocity_; }
    float X() const;

    // A hazard touched something: when that is a runner it dies by the cause (unless its shield
    // takes it), and the hazard that owns `part` is named as the killer. Anything else is left
    // alone. True when a runner was touched.
    static bool Strike(engine::GameObject& part, engine::Collider2D& touched, RunModeDeadType cause);
    // Names the hazard owning `part` (itself or a parent) as what ended the run.
    static void NameKiller(engine::GameObject& part);

protected:
    void OnEnable() override { hasLast_ = false; }
    void LateUpdate() override;

private:
    engine::Vector2 last_, velocity_;
    bool hasLast_ = false;
};

}  // namespace Modes
