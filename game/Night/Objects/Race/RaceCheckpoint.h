#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Night {

// A race checkpoint (tag "TargetPointRank", named by its room number) or the finish (named
// "finish"): the line across the room flashes when a figure crosses it. The crossing figure
// ranks itself (CharacterManager's checkpoint rule); the line only shows it.
class RaceCheckpoint : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::SpriteRenderer> line;
    bool isAction = false;  // a flash is running

    static engine::Ref<RaceCheckpoint> Create(engine::Transform* parent, engine::Vector2 at, float width, int room);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Flash();
};

}  // namespace Night
