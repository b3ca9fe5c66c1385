/*
 * Creates the game objects and components a figure is assembled from, each under a parent the
 * caller supplies. Skeleton comes before Rig, which takes its result.
 */
#include "Modes/Base/ModeFigureParts.h"

#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Transform.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Modes {

using engine::GameObject;
using engine::Ref;

Ref<GameObject> ModeFigureParts::Child(const char* name, engine::Transform* parent, engine::Vector2 at) {
    auto go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition({at.x, at.y, 0});
    return go;
}

Ref<engine::SkeletonAnimation> ModeFigureParts::Skeleton(engine::Transform* parent, const std::string& data, float scale,
                                                         int order) {
    auto go = GameObject::Create("Skeleton", parent);
    // Only x and y are scaled, since the figure is flat.
    go->GetTransform()->SetLocalScale({scale, scale, 1});
    auto skeleton = go->AddComponent<engine::SkeletonAnimation>(data);
    skeleton->SetSortingLayerName("Character");
    skeleton->SetSortingOrder(order);
    // Initialising before the return means Rig and other callers receive a skeleton that has
    // already been through it.
    skeleton->Instance().Initialize(false);
    return skeleton;
}

// The controller is added to the skeleton's own object, so the reference must not be null.
Ref<GameTool::RigAnimationController> ModeFigureParts::Rig(const Ref<engine::SkeletonAnimation>& skeleton) {
    auto rig = skeleton->GetGameObject()->AddComponent<GameTool::RigAnimationController>();
    rig->ChangeRigSkeleton(skeleton);
    return rig;
}

}  // namespace Modes
