/*
 * Builds the key's pooled template and moves each key through its states: free on the floor,
 * carried, dropped or delivered. Init dresses a key for its piece number, and a figure entering
 * the trigger leads to TryPickUp, which links key and figure both ways and switches the key object
 * off. From there either Delivered ends its use or a new activation brings it back to the floor
 * through OnEnable. The object's tag, its active state and the delivered flag together decide
 * whether it can be taken, while the off-screen arrow follows visibility and the end of the night.
 */
#include "Night/Objects/Pickups/KeyLevel.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Pooling/BasePooling.h"
#include "GameTool/Events/EventDispatcher.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/ObjectLook.h"
#include "Night/Objects/ObjectiveArrow.h"
#include "Night/TutorialLink.h"
#include "Presentation/Rig/CharSkinPath.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Night {
using GameTool::EventID;

void KeyLevel::RegisterTemplate() {
    // Makes repeated calls harmless: the template is registered only the first time.
    if (engine::Templates::Has("Pool/KeyLevel")) return;
    engine::Templates::Register("Pool/KeyLevel", [](engine::Transform* parent) {
        using namespace engine;
        auto go = GameObject::Create("KeyLevel", parent);
        // The tag doubles as the "free" mark: TryPickUp accepts the key only while it is set and
        // replaces it with "Untagged".
        go->SetTag("ItemPullDrag");
        go->AddComponent<GameTool::BasePooling>();
        auto key = go->AddComponent<KeyLevel>();
        Transform* t = go->GetTransform();
        ObjectLook::Shape(t, "Glow", "Circle", {0, 0}, {1.3f, 1.3f}, ObjectLook::Key().WithAlpha(0.22f), "Object", 0);
        auto figure = GameObject::Create("Skeleton", t);
        auto skeleton = figure->AddComponent<SkeletonAnimation>(kSkeleton);
        skeleton->SetSortingLayerName("Object");
        skeleton->SetSortingOrder(1);
        skeleton->Instance().Initialize(false);
        key->animationControl = figure->AddComponent<GameTool::RigAnimationController>();
        key->animationControl->ChangeRigSkeleton(skeleton);
        key->animationControl->SetAnimation("idle", true, 1);
        key->iconDisplayer = ObjectLook::Shape(figure->GetTransform(), "Icon", "Circle", {0, 0.14f}, {0.3f, 0.3f},
                                               Color::White(), "Object", 3);
        // Hidden until Init finds a picture for the piece.
        key->iconDisplayer->GetGameObject()->SetActive(false);
        key->keyTextValue = ObjectLook::Label(t, "", {0.42f, 0.42f}, 0.4f, engine::Color::White(), 4);
        // The renderer on the root reports the key entering and leaving the screen.
        auto self = go->AddComponent<SpriteRenderer>();
        self->SetSprite("Circle");
        // Zero alpha keeps this helper sprite unseen while it still counts as a renderer.
        self->SetColor(Color(0, 0, 0, 0));
        self->SetSortingLayerName("Object");
        auto trigger = go->AddComponent<CircleCollider2D>();
        trigger->SetRadius(0.45f);
        trigger->SetIsTrigger(true);
        key->waypoint = ObjectLook::Waypoint(t, ObjectLook::Key());
        return go;
    });
}

// Resets the state a reused key may still hold, then picks its number, picture and skin. The
// number shown is one-based, so id 0 reads "1".
void KeyLevel::Init(int id, int) {
    idIcon = id;
    delivered = false;
    carrier = {};
    if (keyTextValue != nullptr) keyTextValue->SetText(std::to_string(id + 1));
    // Outside the night and the tutorial the key keeps its look; the tutorial draws from set 0.
    bool night = GamePlayMenu::IsInstanceValid();
    if (!night && !TutorialLink::Get().HudExists()) return;
    if (GameTool::GameData::IsInstanceValid()) {
        int chosen = night ? GamePlayMenu::Instance()->currentCollect : 0;
        const auto& set = GameTool::GameData::Instance()->itemsIngameData.SetAt(chosen);
        // The piece picture sits in the key's bow when the sprite table has it; the gem shows otherwise.
        bool picture = size_t(id) < set.items.size() && engine::SpriteLibrary::Has(set.items[size_t(id)]);
        if (iconDisplayer != nullptr) {
            if (picture) iconDisplayer->SetSprite(set.items[size_t(id)]);
            iconDisplayer->GetGameObject()->SetActive(picture);
        }
    }
    // The skin depends on the id alone, so it is applied even when no game data is present.
    if (animationControl != nullptr)
        animationControl->SetSkin({GameTool::CharSkinPath::PartName(GameTool::CharSkinPath::BirdPath, id)});
}

void KeyLevel::Start() {
    GameTool::EventDispatcher::RegisterListener(EventID::Lose, GameTool::EventCallback::Bind(this, &KeyLevel::OnNightEnd));
    GameTool::EventDispatcher::RegisterListener(EventID::Victory, GameTool::EventCallback::Bind(this, &KeyLevel::OnNightEnd));
    listening_ = true;
}

void KeyLevel::OnDestroy() {
    // A key destroyed before Start has registered nothing, so there is nothing to remove.
    if (!listening_) return;
    GameTool::EventDispatcher::RemoveListener(EventID::Lose, GameTool::EventCallback::Bind(this, &KeyLevel::OnNightEnd));
    GameTool::EventDispatcher::RemoveListener(EventID::Victory, GameTool::EventCallback::Bind(this, &KeyLevel::OnNightEnd));
}

void KeyLevel::OnEnable() {
    // Back on the floor (dropped by a dying carrier): free again.
    if (!delivered) {
        carrier = {};
        DropCarryMark();
    }
}

void KeyLevel::OnNightEnd() { CheckWaypoint(); }

void KeyLevel::ShowWayPoint(bool show) { ObjectiveArrow::Show(waypoint, show); }

void KeyLevel::CheckWaypoint() {
    // Carried and delivered keys are both inactive, so this one test keeps the arrow rule to keys
    // lying on the floor.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    ObjectiveArrow::Apply(waypoint);
}

void KeyLevel::OnBecameInvisible() {
    if (ObjectiveArrow::NightRunning()) CheckWaypoint();
}

void KeyLevel::OnBecameVisible() {
    if (ObjectiveArrow::NightRunning() && GetGameObject()->ActiveInHierarchy() && ObjectiveArrow::Shown(waypoint))
        ObjectiveArrow::Show(waypoint, false);
}

void KeyLevel::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() != "Player") return;
    if (auto figure = other.GetGameObject()->GetComponent<CharacterManager>()) TryPickUp(*figure);
}

bool KeyLevel::TryPickUp(CharacterManager& figure) {
    // The first test looks at the key and the second at the figure. With totalBox 1 and currentBox
    // 0 the pickup succeeds and currentBox becomes 1. A larger totalBox still allows one key at a
    // time, because keyDrop must be empty.
    if (delivered || GetGameObject()->Tag() != "ItemPullDrag" || !GetGameObject()->ActiveInHierarchy()) return false;
    if (figure.isDead || figure.currentBox >= figure.totalBox || figure.keyDrop != nullptr) return false;
    figure.keyDrop = engine::Ref<KeyLevel>(this);
    figure.currentBox += 1;
    figure.isCarry = true;
    carrier = engine::Ref<CharacterManager>(&figure);
    GetGameObject()->SetTag("Untagged");
    // Passes the load after the increase; TargetKeyLevel passes the same figure negated on
    // delivery.
    if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->CheckStateAlive(false, figure.id_Player, figure.currentBox);
    // The carried key rides over the figure's head until it is delivered or dropped.
    DropCarryMark();
    // The mark is a child of the figure, not of the key, because the key's own object is switched
    // off below and would hide its children.
    auto mark = engine::GameObject::Create("CarriedKey", figure.GetTransform());
    mark->GetTransform()->SetLocalPosition({0.35f, 1.0f, 0});
    ObjectLook::Shape(mark->GetTransform(), "Outline", "Circle", {0, 0}, {0.42f, 0.42f}, ObjectLook::Outline(), "UI", 0);
    ObjectLook::Shape(mark->GetTransform(), "Key", "Circle", {0, 0}, {0.34f, 0.34f}, ObjectLook::Key(), "UI", 1);
    ObjectLook::Shape(mark->GetTransform(), "Blade", "Square", {0, -0.2f}, {0.1f, 0.3f}, ObjectLook::Key(), "UI", 1);
    carryMark = mark;
    GetGameObject()->SetActive(false);
    // Called last, when the key is already untagged and inactive, so the level refreshes against
    // its final state.
    if (LevelController::IsInstanceValid()) LevelController::Instance()->RefreshKeysForBots();
    return true;
}

void KeyLevel::Delivered() {
    // Set before the object is switched off; from then on TryPickUp refuses the key until Init
    // clears the flag.
    delivered = true;
    carrier = {};
    DropCarryMark();
    GetGameObject()->SetActive(false);
}

// Clearing the reference after the destroy makes a second call do nothing, which matters because
// pickup, delivery and activation all call this.
void KeyLevel::DropCarryMark() {
    if (carryMark != nullptr) engine::Object::Destroy(carryMark.Get());
    carryMark = {};
}

nlohmann::ordered_json KeyLevel::DumpEntry() const {
    engine::Vector3 p = GetTransform()->Position();
    // Stays JSON null while nobody carries the key, so readers can tell "free" from a player id of
    // 0.
    nlohmann::ordered_json carried = nullptr;
    if (carrier != nullptr) carried = carrier->id_Player;
    return {{"id", idIcon}, {"x", p.x}, {"y", p.y}, {"carriedBy", carried}, {"delivered", delivered}};
}

}  // namespace Night
