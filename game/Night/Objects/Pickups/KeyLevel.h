#pragma once
#include <nlohmann/json.hpp>

#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Night {
class CharacterManager;

// A key lying on the floor of the key night (tag "ItemPullDrag" while free). A crew figure walks
// over it, carries it and brings it to the delivery point; picking it up deactivates its object.
class KeyLevel : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    int idIcon = 0;  // the key's piece number, 0-based
    engine::Ref<engine::SpriteRenderer> iconDisplayer;  // the piece picture, when the sprite table has one
    engine::Ref<GameTool::RigAnimationController> animationControl;  // the key's skeleton ("Objects/Key")
    engine::Ref<engine::TextMesh> keyTextValue;
    engine::Ref<engine::GameObject> waypoint;  // the key's off-screen arrow
    engine::Ref<CharacterManager> carrier;     // who carries it (null while it lies free)
    engine::Ref<engine::GameObject> carryMark;  // the key drawn over its carrier's head
    bool delivered = false;

    static constexpr const char* kSkeleton = "Objects/Key";

    // Takes piece `id` (the second argument is unused): its picture and its "Bird/I<id>" skin, in
    // the night scene.
    virtual void Init(int id, int totalBox);
    int GetID() const { return idIcon; }
    virtual void ShowWayPoint(bool show);
    // The objective-arrow rule, while the player plays a crew figure and the key lies free.
    void CheckWaypoint();
    // The delivery point took it: it stays inactive for the rest of the night.
    void Delivered();
    // Lets a figure take the key (the pick-up rule of the crew figures, through their members).
    bool TryPickUp(CharacterManager& figure);
    nlohmann::ordered_json DumpEntry() const;

    // Registers "Pool/KeyLevel".
    static void RegisterTemplate();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnNightEnd();
    void DropCarryMark();
    bool listening_ = false;
};

}  // namespace Night
