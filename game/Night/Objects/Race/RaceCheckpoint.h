#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Night {
class CharacterManager;

// A race checkpoint (tag "TargetPointRank", named by its room number) or the finish (named
// "finish"): the line across the room flashes when a figure crosses it, and the crossing ranks
// the figure through its members as the crew figures' checkpoint rule does (only upwards).
class RaceCheckpoint : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::SpriteRenderer> line;
    bool isAction = false;  // a flash is running

    // Ranks the figure for this checkpoint; false when it changes nothing.
    bool Pass(CharacterManager& figure);

    static engine::Ref<RaceCheckpoint> Create(engine::Transform* parent, engine::Vector2 at, float width, int room);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Flash();
};

}  // namespace Night
