/*
 * Builds the runner's particle effects from one table of looks. RegisterTemplates adds a "Pool/"
 * template per row, and its builder makes an object with a RunModeEffect and a burst below it.
 * When such an object is initialised, Init replays the particles under its transform, so a reused
 * one starts afresh.
 */
#include "Modes/Runner/RunModeEffect.h"

#include "GameTool/Palette.h"
#include "Presentation/Effects/EffectParticles.h"
#include "Presentation/Effects/SmokeJumpUpController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace Modes {

using GameTool::EffectParticles;
namespace Palette = GameTool::Palette;

// The arguments are ignored: the look is fixed when the template builds the object.
void RunModeEffect::Init(const std::vector<std::any>&) { EffectParticles::Replay(GetTransform()); }

namespace {
struct Look {
    const char* key;
    engine::Color color;
    int count;
    float speed, size, life;
    bool smoke;  // a jump smoke that can be turned
};

constexpr Look kLooks[] = {
    {"ObstacleExplosionVFX", Palette::Door, 22, 4.5f, 0.22f, 0.7f, false},
    {"BoomExplosionVFX", Palette::Red, 30, 5.5f, 0.3f, 0.6f, false},
    {"ShieldBreakVFX", Palette::Diamond, 26, 4.0f, 0.16f, 0.6f, false},
    {"ConfettiExplosionVFX", Palette::Gold, 30, 5.0f, 0.16f, 1.2f, false},
    {"SmokeJumpUp", Palette::Grey, 10, 1.6f, 0.26f, 0.5f, true},
    {"SmokeJumpDown", Palette::Grey, 12, 2.0f, 0.24f, 0.5f, false},
    {"VfxCollectCoinLocal", Palette::Coin, 14, 2.6f, 0.14f, 0.55f, false},
    {"VfxCollectDiamondLocal", Palette::Diamond, 14, 2.6f, 0.14f, 0.55f, false},
};
}  // namespace

void RunModeEffect::RegisterTemplates() {
    for (const Look& look : kLooks) {
        std::string name = std::string("Pool/") + look.key;
        // A name already registered keeps its template, so calling this again changes nothing.
        if (engine::Templates::Has(name)) continue;
        // The builder runs later, when an object is wanted, and carries its own copy of the row.
        engine::Templates::Register(name, [look](engine::Transform* parent) {
            auto go = engine::GameObject::Create(look.key, parent);
            go->AddComponent<RunModeEffect>();
            auto burst = EffectParticles::World(go->GetTransform(), "Burst",
                                                EffectParticles::Burst(look.color, look.count, look.speed, look.size, look.life),
                                                {}, "Effect", 10);
            // Confetti gets a second burst in green with the same count, speed, size and life. The
            // key is compared as a string because comparing two char pointers would compare
            // addresses.
            if (look.key == std::string("ConfettiExplosionVFX"))
                EffectParticles::World(go->GetTransform(), "Burst2",
                                       EffectParticles::Burst(Palette::Green, look.count, look.speed, look.size, look.life),
                                       {}, "Effect", 11);
            // The controller turns the burst's transform, so it can only be linked once the burst
            // exists.
            if (look.smoke) go->AddComponent<GameTool::SmokeJumpUpController>()->smokeRotateTrans =
                engine::Ref<engine::Transform>(burst->GetTransform());
            return go;
        });
    }
}

}  // namespace Modes
