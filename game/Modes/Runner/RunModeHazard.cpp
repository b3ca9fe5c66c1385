/*
 * Works out the world boxes and the speed of a hazard, and turns a touch into the runner's death.
 * Strike lets the runner decide whether it dies, and only a death caused by that touch goes on to
 * NameKiller, which writes the hazard's kind into the level.
 */
#include "Modes/Runner/RunModeHazard.h"

#include "Modes/Runner/CharacterRunModeBase.h"
#include "Modes/Runner/RunModeLevelController.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Modes {

std::vector<engine::Rect> RunModeHazard::Boxes() const {
    std::vector<engine::Rect> boxes;
    for (const auto& box : dangerBoxes) {
        if (box.at == nullptr) continue;
        auto p = box.at->Position();
        boxes.emplace_back(p.x + box.offset.x - box.size.x / 2, p.y + box.offset.y - box.size.y / 2, box.size.x, box.size.y);
    }
    return boxes;
}

float RunModeHazard::X() const { return GetTransform()->Position().x; }

void RunModeHazard::LateUpdate() {
    auto p = GetTransform()->Position();
    engine::Vector2 now{p.x, p.y};
    float dt = engine::Time::DeltaTime();
    // The first frame after enabling only records the place, so a jump made while it was disabled
    // is not read as speed.
    if (hasLast_ && dt > 0) velocity_ = {(now.x - last_.x) / dt, (now.y - last_.y) / dt};
    last_ = now;
    hasLast_ = true;
}

bool RunModeHazard::Strike(engine::GameObject& part, engine::Collider2D& touched, RunModeDeadType cause) {
    auto runner = touched.GetGameObject()->GetComponent<CharacterRunModeBase>();
    if (runner == nullptr) return false;
    // Read before Dead(), so a touch on an already dead runner cannot rename the killer.
    bool wasDead = runner->isDead;
    runner->Dead(cause);
    if (!wasDead && runner->isDead) NameKiller(part);
    return true;
}

void RunModeHazard::NameKiller(engine::GameObject& part) {
    auto hazard = part.GetComponentInParent<RunModeHazard>();
    if (hazard == nullptr || !RunModeLevelController::IsInstanceValid()) return;
    auto level = RunModeLevelController::Instance();
    level->killedBy = hazard->kind;
}

}  // namespace Modes
