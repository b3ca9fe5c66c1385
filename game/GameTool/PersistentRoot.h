#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameTool {

// Keeps one root object alive across scene loads; the managers that outlive a scene sit under it.
// A second root destroys its whole object.
class PersistentRoot : public engine::Behaviour {
public:
    static engine::Ref<PersistentRoot> instance;

    // Builds the root with the game's long-lived managers unless it exists. The game's wiring
    // installs the builder (it knows every manager); scenes only ask for the root. Without a
    // builder nothing is built and a warning is logged.
    static void Ensure();
    static void SetBuilder(std::function<void()> builder);

protected:
    void Awake() override;
};

}  // namespace GameTool
