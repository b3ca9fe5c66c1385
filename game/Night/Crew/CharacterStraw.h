#pragma once
#include <string>

#include "GameTool/Pooling/BasePooling.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Night {

// A straw doll that looks like the figure that dropped it (same skin and name), on the crew's
// tag and layer so that monsters strike it. A strike kills nothing: the doll collapses and goes
// back to its pool.
class CharacterStraw : public GameTool::BasePooling {
public:
    static constexpr const char* strawName = "straw";
    static constexpr const char* strawCaught = "straw_caught";

    engine::Ref<engine::SkeletonAnimation> ske_animation;
    engine::Ref<engine::TextMesh> txtName;
    engine::Ref<engine::Collider2D> myBox;
    std::string path;
    bool caught = false;

    // Installs the monsters' view of the night (the dolls as their prey).
    CharacterStraw();

    void InitData(int idSkin, const std::string& name, bool botHasSkin);
    // Collider and name off; after a short delay the collapse once, then back to the pool.
    virtual void Caughted();
    void FallOff();

private:
    engine::Routine DelayAnim();
};

}  // namespace Night
