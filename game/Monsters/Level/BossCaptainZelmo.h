#pragma once
#include <nlohmann/json.hpp>

#include "GameTool/Audio/AudioObjectController.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/render/OffScreenTargetArrow.h"

namespace Monsters {

// The blood-night captain (tag "CaptainZelmo" while it has blood, pool key BossCaptainZelmoAI):
// a harmless figure standing at a captain point, cycling through its four idles. A crew figure
// without blood that touches it takes its blood (the figure's own trigger calls SetPickBlood, which
// retags the captain and calls ColliderWithPlayer): the captain bleeds, fades for 1 s and is gone
// until a blood carrier dies. Its off-screen arrow guides the player in the last seconds.
class BossCaptainZelmo : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    static constexpr const char* kTag = "CaptainZelmo";
    static constexpr float kArrowSeconds = 30;  // remaining time from which the arrow may show

    engine::Ref<GameTool::RigAnimationController> rigAnimation;
    engine::Ref<GameTool::AudioObjectController> audioObjectController;
    engine::Ref<engine::BoxCollider2D> myCollider;  // the trigger crew figures touch
    float timeIdle = 1;                              // loops of the current idle still to play
    engine::Ref<engine::OffScreenTargetArrow> waypoint;
    bool isTriggerFisrt = false;  // a figure without blood touched it once (read by the tutorial)
    bool taken = false;           // its blood was taken and it has not come back yet

    // Taken by a crew figure: collider off, "hit" looped, a blood splash, fading; gone after 1 s.
    virtual void ColliderWithPlayer();
    // A fresh idle cycle: one of the four idles for 3 to 5 loops, then another draw.
    virtual void RandomIdle();
    // The arrow rule: while the player plays the crew and the night runs, shown with 30 s or less
    // left, hidden above that and after a win or a loss.
    virtual void CheckWaypoint();
    // Shows or hides the arrow whatever the rule says.
    void ShowWayPoint(bool value);
    bool WayPointShown() const;
    // Ends a taken captain: opacity back to 1, the animation name forgotten, object inactive.
    void DisableBoss();
    // A gone captain comes back (a dying blood carrier gave the blood back): active, tagged,
    // idling, its collider on.
    void Reappear();
    // Standing (active and enabled), as the re-spawn walk tests it.
    bool IsStanding() const { return IsActiveAndEnabled(); }

    // The captain's entry in the state dump: position and "standing", "taken" or "gone".
    nlohmann::ordered_json DumpEntry() const;

    // "Pool/BossCaptainZelmoAI". The blood splash a taken captain leaves is the crew's "Pool/Blood".
    static void RegisterTemplates();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool NightOver() const;
};

}  // namespace Monsters
