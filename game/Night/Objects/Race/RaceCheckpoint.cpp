/*
 * Builds the line a race figure crosses and flashes it when the player does. Create makes one
 * object with a visible line and a trigger across the room; the trigger's enter callback leads to
 * Flash, which fades the line up and back. Room number 0 selects the finish variant.
 */
#include "Night/Objects/Race/RaceCheckpoint.h"

#include "Night/Objects/ObjectLook.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"

namespace Night {

engine::Ref<RaceCheckpoint> RaceCheckpoint::Create(engine::Transform* parent, engine::Vector2 at, float width, int room) {
    using namespace engine;
    bool finish = room == 0;
    auto go = GameObject::Create(finish ? "finish" : std::to_string(room), parent);
    go->SetTag("TargetPointRank");
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto point = go->AddComponent<RaceCheckpoint>();
    // A checkpoint line rests at alpha 0.35, while the finish line rests at 0 and is seen only
    // during a flash.
    point->line = ObjectLook::Shape(go->GetTransform(), "Line", "Square", {0, 0}, {width, 0.2f},
                                    finish ? ObjectLook::Busy().WithAlpha(0) : Color(1, 1, 1, 0.35f), "Floor", 4);
    if (finish) {
        // The first child lights up when the player finishes.
        auto lit = GameObject::Create("FinishLit", go->GetTransform());
        // Line was added before this object, so it has to be moved to index 0 to become the first
        // child.
        lit->GetTransform()->SetSiblingIndex(0);
        ObjectLook::Shape(lit->GetTransform(), "Glow", "Square", {0, 0}, {width, 1.2f}, ObjectLook::Busy().WithAlpha(0.4f), "Floor", 6);
        lit->SetActive(false);
    }
    auto trigger = go->AddComponent<BoxCollider2D>();
    trigger->SetSize({width, finish ? 1.0f : 0.6f});
    trigger->SetIsTrigger(true);
    return point;
}

void RaceCheckpoint::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() == "Player") Flash();
}

void RaceCheckpoint::Flash() {
    if (isAction || line == nullptr) return;
    isAction = true;
    engine::Ref<RaceCheckpoint> self(this);
    // The resting alpha is read before the fade so that it can be restored: a checkpoint goes 0.35
    // to 1 to 0.35, the finish 0 to 1 to 0.
    float rest = line->GetColor().a;
    engine::Tweens::DOFade(line, 1, 0.2f).OnComplete([self, rest] {
        if (self == nullptr || self->line == nullptr) return;
        self->isAction = false;
        engine::Tweens::DOFade(self->line, rest, 0.1f);
    });
}

}  // namespace Night
