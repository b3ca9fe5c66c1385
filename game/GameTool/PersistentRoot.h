#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameTool {

// Keeps one root object alive across scene loads; the managers that outlive a scene sit under it.
// A second root destroys its whole object.
class PersistentRoot : public engine::Behaviour {
public:
    static engine::Ref<PersistentRoot> instance;

protected:
    void Awake() override;
};

}  // namespace GameTool
