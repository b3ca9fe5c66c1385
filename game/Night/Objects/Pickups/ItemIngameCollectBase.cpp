/*
 * Carries a coin or diamond from lying on the floor to vanishing. A collect starts in one of two
 * ways: a figure enters the trigger, or Update flies the pickup to a follow target until it is
 * close enough. Both paths offer it to CollectForMode first and otherwise go on to Collect, which
 * lifts the object and hides it. The collected flag keeps one pickup from being taken twice, and
 * OnEnable clears it so that the same object can be used again.
 */
#include "Night/Objects/Pickups/ItemIngameCollectBase.h"

#include <algorithm>

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Audio/VibrationManager.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/GameController.h"
#include "Night/Popups/PlayModeView.h"
#include "Night/Objects/ObjectLook.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Night {

void ItemIngameCollectBase::BuildLook(engine::GameObject& go, ItemIngameCollectBase& item, engine::Color color, bool diamond) {
    using namespace engine;
    Transform* t = go.GetTransform();
    auto shadow = ObjectLook::Shape(t, "Shadow", "Shadow", {0, -0.22f}, {0.5f, 0.22f}, Color(1, 1, 1, 1), "Object", 0);
    item.shadowFakeObj = engine::Ref<GameObject>(shadow->GetGameObject());
    ObjectLook::Shape(t, "Outline", diamond ? "Square" : "Circle", {0, 0}, {0.52f, 0.52f}, ObjectLook::Outline(), "Object", 1);
    item.spriteRender = ObjectLook::Shape(t, "Face", diamond ? "Square" : "Circle", {0, 0}, {0.42f, 0.42f}, color, "Object", 2);
    if (diamond) {
        item.spriteRender->GetTransform()->SetLocalRotation(45);
        // The outline is looked up by the child name given above, so the two strings must stay
        // equal; it turns with the face to keep an even rim.
        t->Find("Outline")->SetLocalRotation(45);
    }
    // The label starts empty: SetValue writes the amount, OnEnable hides it, and a figure's touch
    // shows it.
    item.valueText = ObjectLook::Label(t, "", {0, 0.45f}, 0.4f, color, 3);
    auto trigger = go.AddComponent<CircleCollider2D>();
    trigger->SetRadius(0.35f);
    trigger->SetIsTrigger(true);
    item.myCollider = trigger;
}

void ItemIngameCollectBase::Awake() {
    // SetupStart runs once per object, so later activations reset state through OnEnable but keep
    // the value already set.
    if (setUp_) return;
    setUp_ = true;
    SetupStart();
}

void ItemIngameCollectBase::OnEnable() {
    collected = false;
    isFollow = false;
    followTarget = nullptr;
    if (shadowFakeObj != nullptr) shadowFakeObj->SetActive(true);
    if (valueText != nullptr) valueText->GetGameObject()->SetActive(false);
    if (myCollider != nullptr) myCollider->SetEnabled(true);
}

void ItemIngameCollectBase::SetValue(int v) {
    ItemValue = v;
    if (valueText != nullptr) valueText->SetText("+" + std::to_string(v));
}

void ItemIngameCollectBase::SetFollow(bool follow, engine::Ref<engine::Transform> target) {
    // With a null target the pickup stays where it is, because Update returns before moving it.
    isFollow = follow;
    followTarget = std::move(target);
    if (shadowFakeObj != nullptr) shadowFakeObj->SetActive(!follow);
}

void ItemIngameCollectBase::Update() {
    if (!isFollow || collected || followTarget == nullptr) return;
    auto* t = GetTransform();
    engine::Vector3 at = t->Position(), to = followTarget->Position();
    // Moves a share of the remaining way, so the flight slows as it nears the target. At speed 10
    // a 0.02 s frame covers 0.2 of the gap; a frame of 0.1 s or longer is clamped to 1 and lands
    // on the target instead of overshooting.
    float k = std::clamp(followSpeed * engine::Time::DeltaTime(), 0.f, 1.f);
    at = {at.x + (to.x - at.x) * k, at.y + (to.y - at.y) * k, at.z + (to.z - at.z) * k};
    t->SetPosition(at);
    float dx = to.x - at.x, dy = to.y - at.y;
    // Compares squared lengths to avoid a square root: a reach of 0.1 means dx² + dy² of at most
    // 0.01. Depth is ignored.
    if (dx * dx + dy * dy > kFollowReach * kFollowReach) return;
    isFollow = false;
    if (!CollectForMode()) Collect(true);
}

bool ItemIngameCollectBase::CollectForMode() {
    auto mode = PlayModeView::Current();
    if (mode == nullptr || !mode->collectPickup) return false;
    // A mode scene counts the pickup itself; the player's figure is the only one there.
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::CollectCoin);
    engine::Vector3 at = GetTransform()->Position();
    // Passing false skips CollectPrivate, so the pickup is counted through the mode's callback
    // alone. The position is read beforehand, while the item still lies where it was taken.
    Collect(false);
    credited = true;
    mode->collectPickup(std::string(Kind()) == "diamond" ? GameTool::ItemResourceType::Diamond : GameTool::ItemResourceType::Coin,
                        ItemValue, at);
    return true;
}

void ItemIngameCollectBase::OnTriggerEnter2D(engine::Collider2D& other) {
    // Bots carry the "Player" tag too, so the tag only filters out other colliders; IsPlayer below
    // tells who earns.
    if (collected || other.GetGameObject()->Tag() != "Player") return;
    if (CollectForMode()) return;
    if (!GameController::IsInstanceValid()) return;
    auto figure = other.GetGameObject()->GetComponent<CharacterManager>();
    if (figure == nullptr) return;
    if (spriteRender != nullptr) spriteRender->SetSortingOrder(5);
    bool player = figure->IsPlayer();
    if (player) {
        if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::CollectCoin);
        if (GameTool::PoolingManager::IsInstanceValid())
            coinVFX = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::VfxCollectCoin, nullptr,
                                                                      GetTransform()->Position());
    }
    if (valueText != nullptr) valueText->GetGameObject()->SetActive(true);
    // For a bot this passes false: the pickup still rises and disappears, but CollectPrivate is
    // not called.
    Collect(player);
}

void ItemIngameCollectBase::Collect(bool isRecive) {
    collected = true;
    if (shadowFakeObj != nullptr) shadowFakeObj->SetActive(false);
    if (myCollider != nullptr) myCollider->SetEnabled(false);
    engine::Ref<engine::Transform> t(GetTransform());
    // Earlier tweens on this transform are ended first, otherwise they could pull against the rise
    // started below.
    engine::Tweens::KillByTarget(t);
    engine::Ref<ItemIngameCollectBase> self(this);
    engine::Vector3 up = t->Position() + engine::Vector3{0, 2, 0};
    engine::Tweens::DOMove(t, up, 0.5f).SetEase(engine::Ease::InOutQuad).OnComplete([self] {
        // The object may be destroyed during the half-second rise, so the callback checks its
        // reference before touching it.
        if (self == nullptr) return;
        if (self->valueText != nullptr) self->valueText->GetGameObject()->SetActive(false);
        self->GetGameObject()->SetActive(false);
    });
    if (GameTool::VibrationManager::IsInstanceValid())
        GameTool::VibrationManager::Instance()->Vibrate(GameTool::HapticType::MediumImpact);
    if (isRecive) {
        credited = true;
        CollectPrivate();
    }
}

}  // namespace Night
