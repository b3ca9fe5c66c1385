/*
 * Makes a diamond at a world position: the look is built first, then SetupStart gives it its value
 * of 1, and collecting it adds nothing here.
 */
#include "Night/Objects/Pickups/DiamondIngameController.h"

#include "Night/Objects/ObjectLook.h"

namespace Night {

engine::Ref<DiamondIngameController> DiamondIngameController::Create(engine::Transform* parent, engine::Vector2 at) {
    auto go = engine::GameObject::Create("DiamondItemIngame", parent);
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto diamond = go->AddComponent<DiamondIngameController>();
    BuildLook(*go, *diamond, ObjectLook::Diamond(), true);
    diamond->SetupStart();
    return diamond;
}

}  // namespace Night
