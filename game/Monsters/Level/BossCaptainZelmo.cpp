/*
 * Runs a captain that idles until its blood is taken, then hides it and can bring it back. The
 * object is switched off and on again rather than destroyed, so DisableBoss and Reappear between
 * them have to undo what ColliderWithPlayer changed. A separate rule works the off-screen arrow
 * from the night's remaining time, called from outside or when the captain leaves the screen.
 * RegisterTemplates builds the object and wires the references the methods use.
 */
#include "Monsters/Level/BossCaptainZelmo.h"

#include "Data/Types/TypeCharacter.h"
#include "GameTool/Palette.h"
#include "GameTool/Pooling/BasePooling.h"
#include "GameTool/TagName.h"
#include "Monsters/Level/BossCaptainZelmoAnimState.h"
#include "Monsters/Base/MonsterLook.h"
#include "Monsters/Base/MonsterNight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

namespace Monsters {
namespace {
}

void BossCaptainZelmo::Awake() {
    RegisterMethod("DisableBoss", [this] { DisableBoss(); });
}

void BossCaptainZelmo::Start() { RandomIdle(); }

void BossCaptainZelmo::RandomIdle() {
    taken = false;
    // The upper bound is not drawn, so this gives 3, 4 or 5. With 3, the loop callback counts down
    // to 2, 1 and 0, and the third loop's end draws again.
    timeIdle = float(engine::Random::Range(3, 6));
    const char* idle = BossCaptainZelmoAnimState::Idles[size_t(engine::Random::Range(0, 4))];
    if (rigAnimation == nullptr) return;
    // A draw equal to the running idle leaves it playing; its loop callback counts the new count.
    engine::Ref<BossCaptainZelmo> self(this);
    rigAnimation->SetAnimation(idle, true, 1, [self] {
        if (self == nullptr) return;
        self->timeIdle -= 1;
        if (self->timeIdle <= 0) self->RandomIdle();
    });
}

void BossCaptainZelmo::ColliderWithPlayer() {
    taken = true;
    // Switched off at once so that no further figure can touch the captain during the second
    // before DisableBoss.
    if (myCollider != nullptr) myCollider->SetEnabled(false);
    if (rigAnimation != nullptr) rigAnimation->SetAnimation(BossCaptainZelmoAnimState::Hit, true, 1);
    // The name has to match the one registered in Awake.
    Invoke("DisableBoss", 1);
    MonsterLook::SpawnEffect(GameTool::ePrefabPool::Blood, GetTransform()->Position(), 3);
    if (rigAnimation != nullptr) rigAnimation->SetFadeOpacity(0, 2);
    MonsterLook::Shot(audioObjectController, GameTool::eSoundName::NeatCollect);
}

void BossCaptainZelmo::DisableBoss() {
    if (rigAnimation != nullptr) {
        // Undoes the fade. Reappear does not touch the opacity, so without this the captain would
        // come back faded.
        rigAnimation->SetOpacity(1);
        rigAnimation->ResetAnimationState();
    }
    GetGameObject()->SetActive(false);
}

void BossCaptainZelmo::Reappear() {
    GetGameObject()->SetActive(true);
    GetGameObject()->SetTag(kTag);
    // Also clears taken, which DisableBoss leaves set.
    RandomIdle();
    if (myCollider != nullptr) myCollider->SetEnabled(true);
}

// Only records the touch, and the flag stays set from then on; the blood is not taken here.
void BossCaptainZelmo::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isTriggerFisrt || !other.GetGameObject()->CompareTag(GameTool::TagName::Player)) return;
    const engine::GameObject& figure = *other.GetGameObject();
    const MonsterNight::PreyView& prey = MonsterNight::Prey();
    if (prey.KindOf(figure) == MonsterNight::PreyKind::Crew && !prey.CarriesBlood(figure)) isTriggerFisrt = true;
}

bool BossCaptainZelmo::NightOver() const {
    const MonsterNight::NightView& night = MonsterNight::Night();
    return night.IsLose() || night.IsWin();
}

// The arrow is switched only when its state has to change: at 31 s left a shown arrow is hidden,
// at exactly 30 s a hidden one appears. If the night gives no remaining time, the arrow stays as
// it is.
void BossCaptainZelmo::CheckWaypoint() {
    const MonsterNight::NightView& night = MonsterNight::Night();
    if (!night.Exists() || !GetGameObject()->ActiveInHierarchy()) return;
    if (night.PlayerSide() != GameTool::TypeCharacter::Crewling) return;
    if (NightOver()) {
        ShowWayPoint(false);
        return;
    }
    std::optional<float> secondsLeft = night.SecondsLeft();
    if (!secondsLeft) return;
    float left = *secondsLeft;
    if (left <= kArrowSeconds && !WayPointShown()) ShowWayPoint(true);
    else if (left > kArrowSeconds && WayPointShown()) ShowWayPoint(false);
}

void BossCaptainZelmo::ShowWayPoint(bool value) {
    if (waypoint != nullptr) waypoint->GetGameObject()->SetActive(value);
}

bool BossCaptainZelmo::WayPointShown() const {
    // Reads the arrow's own flag, which can stay true while the captain above it is inactive;
    // OnBecameVisible therefore tests the captain separately.
    return waypoint != nullptr && waypoint->GetGameObject()->ActiveSelf();
}

void BossCaptainZelmo::OnBecameInvisible() {
    if (MonsterNight::Night().Exists() && !NightOver()) CheckWaypoint();
}

// A captain on screen needs no arrow, so it is hidden here without asking the time rule.
void BossCaptainZelmo::OnBecameVisible() {
    if (MonsterNight::Night().Exists() && !NightOver() && WayPointShown() &&
        GetGameObject()->ActiveInHierarchy())
        ShowWayPoint(false);
}

nlohmann::ordered_json BossCaptainZelmo::DumpEntry() const {
    engine::Vector3 p = GetTransform()->Position();
    // Inactive is tested first because taken stays true after DisableBoss: "taken" is thus
    // reported only until the object is switched off, and "gone" after that.
    const char* state = !GetGameObject()->ActiveInHierarchy() ? "gone" : taken ? "taken" : "standing";
    return {{"x", p.x}, {"y", p.y}, {"state", state}, {"arrow", WayPointShown()}};
}

void BossCaptainZelmo::RegisterTemplates() {
    // Makes a repeated call harmless: the template is registered once.
    if (engine::Templates::Has("Pool/BossCaptainZelmoAI")) return;
    engine::Templates::Register("Pool/BossCaptainZelmoAI", [](engine::Transform* parent) {
        auto root = engine::GameObject::Create("BossCaptainZelmo", parent);
        root->SetTag(kTag);
        root->AddComponent<GameTool::BasePooling>();
        MonsterLook::Sprite(root->GetTransform(), "Shadow", "Shadow", engine::Color::White(), {0, -0.05f}, {1.3f, 0.6f});
        auto captain = root->AddComponent<BossCaptainZelmo>();
        captain->rigAnimation = MonsterLook::Skeleton(*root, "Monsters/CaptainZelmo");
        captain->audioObjectController = MonsterLook::Audio(*root);
        captain->myCollider = root->AddComponent<engine::BoxCollider2D>();
        captain->myCollider->SetIsTrigger(true);
        captain->myCollider->SetSize({1.1f, 1.6f});
        // Half the height of 1.6, so the box reaches from the captain's origin at 0 up to 1.6.
        captain->myCollider->SetOffset({0, 0.8f});
        auto arrow = engine::GameObject::Create("Waypoint", root->GetTransform());
        captain->waypoint = arrow->AddComponent<engine::OffScreenTargetArrow>();
        captain->waypoint->target = engine::Ref<engine::Transform>(root->GetTransform());
        captain->waypoint->color = GameTool::Palette::Blood;
        captain->waypoint->SetSortingLayerName("UI");
        // Starts hidden; CheckWaypoint shows it once the time rule allows.
        arrow->SetActive(false);
        return root;
    });
}

}  // namespace Monsters
