#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class SkeletonAnimation;
class Transform;
}  // namespace engine
namespace GameTool {
class RigAnimationController;
}

namespace Modes {

// The small building steps the modes' scene builders share: a placed child, a figure's skeleton
// on the "Character" layer, and the rig controller that drives it.
class ModeFigureParts {
public:
    static engine::Ref<engine::GameObject> Child(const char* name, engine::Transform* parent, engine::Vector2 at);
    static engine::Ref<engine::SkeletonAnimation> Skeleton(engine::Transform* parent, const std::string& data, float scale,
                                                           int order);
    static engine::Ref<GameTool::RigAnimationController> Rig(const engine::Ref<engine::SkeletonAnimation>& skeleton);
};

}  // namespace Modes
