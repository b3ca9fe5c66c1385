#pragma once
#include <random>
#include <string>

#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Pooling/ePrefabPool.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Monsters {

// What the stand-alone monsters, the captains, the dummy and their effects are built from.
class MonsterLook {
public:
    static constexpr const char* kFigureLayer = "Character";

    // A sprite on a new child object.
    static engine::Ref<engine::SpriteRenderer> Sprite(engine::Transform* parent, const std::string& name,
                                                      const std::string& sprite, engine::Color color,
                                                      engine::Vector2 at, engine::Vector2 scale,
                                                      const char* sortingLayer = kFigureLayer, int order = 0);
    // A figure's root: a ground shadow (none for a zero size) and its skeleton on a child
    // "Skeleton" scaled by `figureScale`.
    struct Figure {
        engine::Ref<engine::GameObject> root;
        engine::Ref<GameTool::RigAnimationController> rig;
    };
    static Figure MakeFigure(engine::Transform* parent, const std::string& name, const std::string& dataAsset,
                             float figureScale, engine::Vector2 shadowSize);
    // A skeleton on `go`, initialised at once, with its rig component.
    static engine::Ref<GameTool::RigAnimationController> Skeleton(engine::GameObject& go, const std::string& dataAsset);
    // The object's own sound source.
    static engine::Ref<GameTool::AudioObjectController> Audio(engine::GameObject& go);
    // A pooled effect template: a ring of coloured drops around its centre.
    static void RegisterBurst(const std::string& templateName, engine::Color color, int drops, float radius);
    // A pooled effect at a world position (no parent) that returns itself after `seconds`.
    static void SpawnEffect(GameTool::ePrefabPool key, engine::Vector3 position, float seconds);
    // The own generator of a level's stand-alone monster: seeded from the night's seed and where the
    // monster stands, so that its draws leave the shared sequence of the night alone.
    static std::mt19937 OwnGenerator(engine::Vector3 position);
    static int Range(std::mt19937& generator, int minInclusive, int maxExclusive);
    static float Range(std::mt19937& generator, float minInclusive, float maxInclusive);
    // Plays a sound once on an object's own source, when there is one.
    static void Shot(const engine::Ref<GameTool::AudioObjectController>& audio, GameTool::eSoundName name);
};

}  // namespace Monsters
