#pragma once
#include "Night/Crew/CharacterManager.h"
#include "engine/core/GameObject.h"
#include <array>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"

namespace Night {

// The smallest crew figure a night needs until the crew figures exist: a skeleton on a dynamic
// body that the player steers with the joystick or the keyboard axes (crew-mates stand still),
// a name above it and, for the player, the light the darkness opens around.
class CrewStandIn : public CharacterManager {
public:
    float speed = 4.5f;  // world units per second
    engine::Ref<engine::Rigidbody2D> body;
    std::array<engine::Ref<engine::TextMesh>, 2> nameTags;  // shadow, then the name

    void SetDataInit(int id, int skin, const std::string& name, bool playerSkinSet) override;

    // A figure under `parent` at a world position.
    static engine::Ref<CrewStandIn> Create(engine::Transform* parent, engine::Vector3 position, bool player);

protected:
    void FixedUpdate() override;
};

}  // namespace Night
