/*
 * Provides the building blocks for a monster's appearance: sprites, skeleton figures, sound, burst
 * effects and repeatable random numbers. MakeFigure combines Sprite and Skeleton under one root,
 * and RegisterBurst uses Sprite inside a template that is built later. SpawnEffect takes its
 * objects from the pool, and the Range functions draw from a generator that the caller holds.
 */
#include "Monsters/Base/MonsterLook.h"

#include <cmath>

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Pooling/BasePooling.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

namespace Monsters {

engine::Ref<engine::SpriteRenderer> MonsterLook::Sprite(engine::Transform* parent, const std::string& name,
                                                        const std::string& sprite, engine::Color color,
                                                        engine::Vector2 at, engine::Vector2 scale,
                                                        const char* sortingLayer, int order) {
    auto go = engine::GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition({at.x, at.y, 0});
    go->GetTransform()->SetLocalScale({scale.x, scale.y, 1});
    auto renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(color);
    renderer->SetSortingLayerName(sortingLayer);
    renderer->SetSortingOrder(order);
    return renderer;
}

MonsterLook::Figure MonsterLook::MakeFigure(engine::Transform* parent, const std::string& name,
                                            const std::string& dataAsset, float figureScale, engine::Vector2 shadowSize) {
    Figure figure;
    figure.root = engine::GameObject::Create(name, parent);
    // A shadow width of zero or less means a figure without a shadow.
    if (shadowSize.x > 0)
        Sprite(figure.root->GetTransform(), "Shadow", "Shadow", engine::Color::White(), {0, -0.05f}, shadowSize);
    auto skeleton = engine::GameObject::Create("Skeleton", figure.root->GetTransform());
    // Only the skeleton's own object is scaled, so the shadow keeps shadowSize whatever
    // figureScale is.
    skeleton->GetTransform()->SetLocalScale({figureScale, figureScale, 1});
    figure.rig = Skeleton(*skeleton, dataAsset);
    return figure;
}

engine::Ref<GameTool::RigAnimationController> MonsterLook::Skeleton(engine::GameObject& go, const std::string& dataAsset) {
    auto skeleton = go.AddComponent<engine::SkeletonAnimation>(dataAsset);
    skeleton->SetSortingLayerName(kFigureLayer);
    // Done before the rig controller receives the skeleton, so that it is handed an initialised
    // one.
    skeleton->Instance().Initialize(false);
    auto rig = go.AddComponent<GameTool::RigAnimationController>();
    rig->ChangeRigSkeleton(skeleton);
    return rig;
}

engine::Ref<GameTool::AudioObjectController> MonsterLook::Audio(engine::GameObject& go) {
    go.AddComponent<engine::AudioSource>();
    auto audio = go.AddComponent<GameTool::AudioObjectController>();
    audio->SetAudioSource();
    return audio;
}

void MonsterLook::RegisterBurst(const std::string& templateName, engine::Color color, int drops, float radius) {
    // The first registration of a name wins; a later call with another colour, count or radius
    // changes nothing.
    if (engine::Templates::Has(templateName)) return;
    // Captured by value because the builder runs after this call has returned and its arguments
    // are gone.
    engine::Templates::Register(templateName, [=](engine::Transform* parent) {
        // The object takes the part after the first slash: "Effects/Splash" gives "Splash".
        // Without a slash, npos + 1 wraps to 0 and the whole name is used.
        auto root = engine::GameObject::Create(templateName.substr(templateName.find('/') + 1), parent);
        root->AddComponent<GameTool::BasePooling>();
        Sprite(root->GetTransform(), "Core", "Circle", color.WithAlpha(0.85f), {0, 0.4f}, {0.45f, 0.45f}, "Effect");
        for (int i = 0; i < drops; ++i) {
            // Spreads the drops evenly on a circle centred 0.4 above the root: with 4 drops and
            // radius 1, drop 1 sits at a quarter turn, about (0, 1.4). Even drops are larger than
            // odd ones.
            float a = 6.2831853f * float(i) / float(drops);
            float size = i % 2 ? 0.16f : 0.24f;
            Sprite(root->GetTransform(), "Drop" + std::to_string(i), "Circle", color,
                   {radius * std::cos(a), 0.4f + radius * std::sin(a)}, {size, size}, "Effect");
        }
        return root;
    });
}

void MonsterLook::SpawnEffect(GameTool::ePrefabPool key, engine::Vector3 position, float seconds) {
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    // With no pool or no object from it, the effect is simply left out.
    if (auto effect = GameTool::PoolingManager::Instance()->GetObject(key, nullptr, position)) effect->Disable(seconds);
}

std::mt19937 MonsterLook::OwnGenerator(engine::Vector3 position) {
    // Rounds to sixteenths of a unit, so tiny differences in position do not change the seed: 2.30
    // and 2.32 both give 37. Going through int32_t lets negative coordinates wrap in a defined
    // way.
    uint32_t x = uint32_t(int32_t(std::lround(position.x * 16))), y = uint32_t(int32_t(std::lround(position.y * 16)));
    // The same game seed and place give the same sequence, however many numbers other code has
    // drawn.
    std::seed_seq seed{engine::Random::CurrentSeed(), x, y};
    return std::mt19937(seed);
}

int MonsterLook::Range(std::mt19937& generator, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both of its bounds, hence the - 1: Range(generator, 0, 3) gives 0,
    // 1 or 2. An empty range returns the minimum above without using up a number.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator);
}

float MonsterLook::Range(std::mt19937& generator, float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(generator);
}

void MonsterLook::Shot(const engine::Ref<GameTool::AudioObjectController>& audio, GameTool::eSoundName name) {
    // Silent without an AudioManager instance, even if the monster has its own audio object.
    if (audio != nullptr && GameTool::AudioManager::IsInstanceValid()) audio->ShotAudioClipNoAdd(name);
}

}  // namespace Monsters
