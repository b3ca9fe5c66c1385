#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Night {
class CharacterManager;

// The delivery point, which is also the level's start point: keys (key night) and blood (blood
// night) are brought here.
class TargetKeyLevel : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::GameObject> waystartpoint;  // the point's off-screen arrow
    engine::Ref<engine::GameObject> target;         // the key-night look
    engine::Ref<engine::GameObject> targetGatheringPointZelmo;  // the blood-night look
    // Picture part groups: group g is item set g, its child k the piece key k reveals.
    std::vector<engine::Ref<engine::GameObject>> listPartPar;
    engine::Ref<engine::SpriteRenderer> fillZelmoSpriteRender;  // the blood gauge
    float maxHeightFillZelmoRender = 0.6f;
    int currCollect = 0;
    int currentBloodCount = -1;
    engine::Ref<engine::SpriteRenderer> progressFill;  // the ring's inner disc, filling as keys arrive
    engine::Ref<engine::ParticleSystem> collect;  // played at every delivery
    engine::Ref<engine::GameObject> vfx_winstartpoint;
    engine::Ref<engine::SpriteRenderer> spr_iconwin;
    int delivered = 0;  // keys or blood taken here this night

    void SetupStart();
    // The tutorial's picture: group 0 shown with all its pieces hidden, the other groups hidden.
    void ActivePartTutorial();
    // Shows piece `id` of group 0.
    void ActivePiecePartTutorial(int id);
    virtual void ActiveWayPoint(bool show);
    void FillZelmoSpriteRender();
    virtual void SetFillZelmoSpriteRender(float value);
    void WinVFXStartPoint();
    // Takes what the figure carries, by the night's rule (keys on night 0, blood on night 2).
    bool Deliver(CharacterManager& figure);

    // Builds the point (looks, part groups, gauge, trigger) at `at` under `parent`.
    static engine::Ref<TargetKeyLevel> Create(engine::Transform* parent, engine::Vector2 at, int pieces, int sets);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSetupItemIngame();
    void ShowProgress();
    void PlayCollect();
    void AfterPlayerDelivery(const CharacterManager& figure);
    bool DeliverInTutorial(CharacterManager& figure);
    bool listening_ = false;
};

}  // namespace Night
