#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiParticleSystem.h"

namespace GameTool {

// The game's particle looks: short bursts of flat sparks in the palette's colours, in the world
// (pickups, the delivery point) and on screens (the result popups). Each system waits for its
// owner to play it.
class EffectParticles {
public:
    // A one-shot burst: `count` sparks of `size` flying out at `speed`, fading over `lifetime`.
    static engine::ParticleSystemDef Burst(engine::Color color, int count, float speed, float size, float lifetime);
    // A steady shower from a band `width` wide falling under gravity (confetti behind a title).
    static engine::ParticleSystemDef Shower(engine::Color color, float rate, float width, float speed, float size);

    // A world system on its own child at `local`, on the given sorting layer and order.
    static engine::Ref<engine::ParticleSystem> World(engine::Transform* parent, const std::string& name,
                                                     const engine::ParticleSystemDef& def, engine::Vector2 local,
                                                     const char* layer, int order);
    // A canvas system on its own child of `parent`, centred at `at`; canvas units, unscaled time.
    static engine::Ref<engine::UiParticleSystem> Ui(engine::UiNode parent, const std::string& name,
                                                    engine::ParticleSystemDef def, engine::Vector2 at);

    // Plays every world system under `root` from the start (clearing what is left of a last play).
    static void Replay(engine::Transform* root);

    // "Pool/VfxCollectCoin": the sparkle where the player picks up a coin; it returns to its
    // pool when the sparks have gone.
    static void RegisterTemplates();
    static constexpr float kCollectCoinLife = 0.8f;
};

}  // namespace GameTool
