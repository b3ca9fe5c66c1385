#pragma once
#include "GameTool/Pooling/BasePooling.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Night {

// A coin or diamond lying in a level, picked up by walking over it. In the night only the player
// earns: a bot that runs over a pickup takes it away for nobody.
class ItemIngameCollectBase : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::SpriteRenderer> spriteRender;
    engine::Ref<engine::GameObject> shadowFakeObj;
    engine::Ref<engine::Collider2D> myCollider;
    engine::Ref<engine::TextMesh> valueText;
    int ItemValue = 5;
    bool collected = false;
    bool credited = false;
    engine::Ref<GameTool::BasePooling> coinVFX;  // the last collect sparkle taken from the pool
    // A pickup drawn by a magnet flies to its target and is taken within kFollowReach of it.
    static constexpr float kFollowReach = 0.1f;
    float followSpeed = 10;  // fraction of the remaining way per second
    bool isFollow = false;
    engine::Ref<engine::Transform> followTarget;

    virtual void SetupStart() { SetValue(5); }
    void SetValue(int v);
    void Collect(bool isRecive);
    // "coin" or "diamond".
    virtual const char* Kind() const = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Starts (or stops) flying to `target`; the fake shadow hides while it flies.
    void SetFollow(bool follow, engine::Ref<engine::Transform> target);

protected:
    virtual void CollectPrivate() = 0;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Builds the look and the trigger on `go` for a pickup of that colour.
    static void BuildLook(engine::GameObject& go, ItemIngameCollectBase& item, engine::Color color, bool diamond);

private:
    // A mode scene's own count of a pickup its player took; false outside such a scene.
    bool CollectForMode();

    bool setUp_ = false;
};

}  // namespace Night
