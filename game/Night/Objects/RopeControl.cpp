/*
 * Runs one rope shot from launch to return. ShootTheRope moves the tip to the target, TipArrived
 * acts on the collider found there and starts the pull home, and RopeReturnedHome finishes the
 * shot. isRopeShot stays set over that whole path and blocks a second shot. A taken key is held
 * through player->keyDrop and the hand until the return.
 */
#include "Night/Objects/RopeControl.h"

#include "GameTool/Audio/AudioManager.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/GameController.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/DoorObject.h"
#include "Night/Objects/Pickups/KeyLevel.h"
#include "Night/Objects/MachineController.h"
#include "Night/Objects/ObjectLook.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"

namespace Night {

engine::Ref<RopeControl> RopeControl::Create(CharacterManager& figure) {
    using namespace engine;
    auto handObject = GameObject::Create("Hand", figure.GetTransform());
    handObject->GetTransform()->SetLocalPosition({0, 0.5f, 0});
    // The tip starts at the same local offset as the hand; the hand stays as the rope's start
    // while the tip flies off.
    auto tip = GameObject::Create("RopeTip", figure.GetTransform());
    tip->GetTransform()->SetLocalPosition({0, 0.5f, 0});
    auto line = tip->AddComponent<LineRenderer>();
    line->SetWidth(0.08f);
    line->SetColor(ObjectLook::Busy());
    auto rope = tip->AddComponent<RopeControl>();
    rope->player = Ref<CharacterManager>(&figure);
    rope->hand = Ref<Transform>(handObject->GetTransform());
    rope->ropWrap = tip->AddComponent<RopeWrapper::RopeWrapController>();
    rope->ropWrap->startPos = rope->hand;
    rope->ropWrap->ropeLineRenderer = line;
    // The wrap controller gets this rope as its owner, whose interface includes RopeReturnedHome.
    rope->ropWrap->ropeControl = rope;
    return rope;
}

void RopeControl::ShootTheRope(engine::Vector2 target) {
    if (isRopeShot || player == nullptr) return;
    isRopeShot = true;
    ++shots;
    GetTransform()->SetParent(player->GetTransform(), true);
    GetTransform()->SetLocalRotation(0);
    engine::Ref<RopeControl> self(this);
    // The flight takes 0.3 seconds whatever the distance, so a farther target means a faster tip.
    // The captured Ref is tested because the rope may be gone by then.
    engine::Tweens::DOMove(engine::Ref<engine::Transform>(GetTransform()), {target.x, target.y, 0}, 0.3f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self != nullptr) self->TipArrived();
        });
    if (ropWrap != nullptr) ropWrap->RopeIsJustShot();
}

void RopeControl::TipArrived() {
    // The tween has just moved the transform, so physics must take over the current positions
    // before the overlap query.
    engine::Physics2D::SyncTransforms();
    engine::Vector3 at = GetTransform()->Position();
    auto hit = engine::Physics2D::OverlapCircle({at.x, at.y}, 0.1f, layerShoot);
    // The figure may have died or finished during the flight; it then takes and triggers nothing,
    // but the rope still comes back.
    bool able = player != nullptr && !player->isDead && !player->isWin && !player->isLose;
    if (hit != nullptr && able) {
        engine::GameObject* object = hit->GetGameObject();
        engine::Transform* parent = object->GetTransform()->Parent();
        const std::string& tag = object->Tag();
        if (tag == "ItemPullDrag") {
            // The key component sits on the hit object itself, while the door and the machine are
            // looked up on the parent of the hit part.
            if (auto key = object->GetComponent<KeyLevel>()) GrabKey(key);
        } else if (tag == "ItemActivated" && parent != nullptr) {
            if (auto door = parent->GetGameObject()->GetComponent<DoorObject>()) door->ActivatedDoor();
        } else if (tag == "Machine" && parent != nullptr) {
            if (auto machine = parent->GetGameObject()->GetComponent<MachineController>()) machine->UpdateProcess();
        }
    }
    // This runs after a miss as well, since a rope that was never pulled home would keep
    // isRopeShot set.
    if (ropWrap != nullptr) {
        ropWrap->checkAddPosline = true;
        ropWrap->PullDragItem();
        ropWrap->isRopeAnchored = false;
    }
}

void RopeControl::GrabKey(const engine::Ref<KeyLevel>& key) {
    // The player pointer was tested by TipArrived, the caller. Only the player's own pickup makes
    // a sound.
    if (player->IsPlayer() && GameTool::AudioManager::IsInstanceValid())
        GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::CollectItem);
    player->SetPickItem(key);
    if (LevelController::IsInstanceValid()) LevelController::Instance()->RefreshKeysForBots();
    // The key rides home in the shooter's hand.
    if (hand != nullptr) {
        key->GetTransform()->SetParent(hand.Get(), false);
        key->GetTransform()->SetLocalPosition({});
    }
}

void RopeControl::RopeReturnedHome() {
    // The next shot is allowed even when the figure is gone.
    isRopeShot = false;
    if (player == nullptr) return;
    if (player->keyDrop != nullptr) {
        // The carried key is hidden before the figure completes its delivery check.
        player->keyDrop->GetGameObject()->SetActive(false);
        player->CheckHandDragDone();
    }
    player->isAttack = false;
}

}  // namespace Night
