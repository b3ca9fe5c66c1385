/*
 * Fills in particle settings and puts them on new child objects, in the world or on a canvas.
 * Burst and Shower only build a settings struct; World and Ui create the system and apply it, and
 * a system with either preset stays idle until Play is called. The pooled coin sparkle joins these
 * parts: its template makes two burst children, and Init replays them and asks for the timed
 * return at each use.
 */
#include "Presentation/Effects/EffectParticles.h"

#include "GameTool/Palette.h"
#include "GameTool/Pooling/BasePooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {
namespace {

// A pooled effect that replays its sparks whenever it is handed out and goes back after them.
class PooledBurst : public BasePooling {
public:
    // Must outlast the longest spark in the template: 0.8 s covers the 0.7 s of the glints plus
    // the 0.05 s duration. A longer spark lifetime needs a longer life here, or the sparks are cut
    // off.
    float life = EffectParticles::kCollectCoinLife;

    void Init(const std::vector<std::any>&) override {
        EffectParticles::Replay(GetTransform());
        StopRoutine("IEDisable");
        Disable(life);
    }
};

}  // namespace

engine::ParticleSystemDef EffectParticles::Burst(engine::Color color, int count, float speed, float size, float lifetime) {
    engine::ParticleSystemDef def;
    def.looping = false;
    def.playOnAwake = false;
    def.duration = 0.05f;
    // With no steady emission the burst is the one source of particles, so a cap equal to `count`
    // is enough to hold all of them.
    def.emissionRate = 0;
    def.burstCount = count;
    def.maxParticles = count;
    def.startColor = color;
    def.startSpeed = speed;
    def.startSize = size;
    def.startLifetime = lifetime;
    def.endAlpha = 0;
    def.spread = 360;
    return def;
}

engine::ParticleSystemDef EffectParticles::Shower(engine::Color color, float rate, float width, float speed, float size) {
    engine::ParticleSystemDef def;
    def.looping = true;
    def.playOnAwake = false;
    def.duration = 1;
    def.emissionRate = rate;
    // Room for 3 s of emission against a lifetime of 2.5 s, so the cap does not thin the shower: a
    // rate of 20 keeps about 50 alive with room for 60.
    def.maxParticles = int(rate * 3);
    def.startColor = color;
    def.startSpeed = speed;
    def.startSize = size;
    def.startLifetime = 2.5f;
    def.endAlpha = 0.2f;
    def.shapeRadius = width / 2;
    def.direction = 90;
    def.spread = 70;
    // Gravity grows with speed to keep the timing alike: a particle moving straight up turns after
    // 1 / 0.9, about 1.1 s, at whatever speed.
    def.gravity = {0, -speed * 0.9f};
    return def;
}

engine::Ref<engine::ParticleSystem> EffectParticles::World(engine::Transform* parent, const std::string& name,
                                                           const engine::ParticleSystemDef& def, engine::Vector2 local,
                                                           const char* layer, int order) {
    auto go = engine::GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition({local.x, local.y, 0});
    auto system = go->AddComponent<engine::ParticleSystem>();
    system->Apply(def);
    system->SetSortingLayerName(layer);
    system->SetSortingOrder(order);
    return system;
}

engine::Ref<engine::UiParticleSystem> EffectParticles::Ui(engine::UiNode parent, const std::string& name,
                                                          engine::ParticleSystemDef def, engine::Vector2 at) {
    // `def` is the function's own copy, so this overrides the time setting without touching the
    // caller's struct.
    def.unscaledTime = true;  // screens move while the night is paused
    auto node = engine::ui::Group(parent.GetGameObject()->GetTransform(), name)
                    .Anchor(engine::UiAnchors::Center())
                    .Size({10, 10})
                    .At(at);
    auto system = node.Add<engine::UiParticleSystem>();
    system->Apply(def);
    return system;
}

void EffectParticles::Replay(engine::Transform* root) {
    if (root == nullptr) return;
    for (auto& system : root->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->Stop(true);
        system->Play();
    }
}

void EffectParticles::RegisterTemplates() {
    if (engine::Templates::Has("Pool/VfxCollectCoin")) return;
    engine::Templates::Register("Pool/VfxCollectCoin", [](engine::Transform* parent) {
        auto go = engine::GameObject::Create("VfxCollectCoin", parent);
        go->AddComponent<PooledBurst>();
        // The returned systems need not be kept, because Replay finds them again among the
        // children. The glints have the higher order and draw over the sparks.
        World(go->GetTransform(), "Sparks", Burst(Palette::Coin, 14, 2.6f, 0.14f, 0.55f), {}, "Effect", 10);
        World(go->GetTransform(), "Glints", Burst(Palette::Body, 6, 1.4f, 0.09f, 0.7f), {}, "Effect", 11);
        return go;
    });
}

}  // namespace GameTool
