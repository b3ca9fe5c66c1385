#include "Monsters/Base/MonsterTemplates.h"

#include <array>

#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Palette.h"
#include "GameTool/LayerName.h"
#include "GameTool/Pooling/BasePooling.h"
#include "Monsters/Hunters/BossCratey.h"
#include "Monsters/Steered/BossCrateyControl.h"
#include "Monsters/Hunters/BossKrondoBront.h"
#include "Monsters/Hunters/BossQuilloBird.h"
#include "Monsters/Hunters/BossSivvy.h"
#include "Monsters/Hunters/BossTessla.h"
#include "Monsters/Steered/BossTesslaControl.h"
#include "Monsters/Hunters/BossWobbo.h"
#include "Monsters/Steered/BossWobboControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Monsters {
using namespace engine;

namespace {
// One row per monster kind: what its template is made of. Sizes are in the monster's local units
// (its object is scaled by `dir_face`, 0.5).
struct MonsterRow {
    const char* poolKey;
    const char* skeleton;   // content/skeletons/<skeleton>.json
    const char* animator;   // content/animators/<animator>.json
    float speed;            // running speed; it walks at speed / 2.5
    float skeletonScale;    // the skeleton's size on the monster's object
    Vector2 attackBox;      // inside the hit window of the kinds that have one, so a blow aimed lands
    Ref<BossManager> (*add)(GameObject&);
    bool steered = false;   // the player moves it with the joystick instead of a path agent
};

template <class T>
Ref<BossManager> Add(GameObject& go) {
    return Ref<BossManager>(go.AddComponent<T>().Get());
}

constexpr std::array<MonsterRow, 9> kRows{{
    {"BossWobboAI", "Monsters/Wobbo", "Boss", 6.0f, 1.7f, {6, 4.5f}, &Add<BossWobbo>},
    {"BossTesslaAI", "Monsters/Tessla", "Boss", 6.0f, 1.7f, {6, 4.5f}, &Add<BossTessla>},
    {"BossCrateyAI", "Monsters/Cratey", "Boss", 5.6f, 1.7f, {6, 4.5f}, &Add<BossCratey>},
    {"BossQuilloBirdAI", "Monsters/QuilloBird", "BossStriker", 6.2f, 1.8f, {4.2f, 1.6f}, &Add<BossQuilloBird>},
    {"BossKrondoBrontAI", "Monsters/KrondoBront", "BossKrondoBront", 5.8f, 1.8f, {6, 4.5f}, &Add<BossKrondoBront>},
    {"BossSivvyAI", "Monsters/Sivvy", "BossStriker", 6.4f, 1.7f, {5.2f, 3.2f}, &Add<BossSivvy>},
    {"BossWobbo_Control", "Monsters/Wobbo", "Boss", 6.5f, 1.7f, {3, 2.4f}, &Add<BossWobboControl>, true},
    {"BossTessla_Control", "Monsters/Tessla", "Boss", 6.5f, 1.7f, {3, 2.4f}, &Add<BossTesslaControl>, true},
    {"BossCratey_Control", "Monsters/Cratey", "Boss", 6.2f, 1.7f, {3, 2.4f}, &Add<BossCrateyControl>, true},
}};

Ref<Transform> Point(const char* name, Transform* parent, Vector3 local) {
    auto go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(local);
    return Ref<Transform>(go->GetTransform());
}
// A hunting monster: a kinematic body moved by its path agent, and the race-night body box.
void Hunting(GameObject& go, const Ref<BossHunter>& boss, const MonsterRow& row) {
    Rigidbody2DDef def;
    def.bodyType = RigidbodyType2D::Kinematic;
    def.gravityScale = 0;
    def.constraints = kFreezeRotation;
    def.reportKinematicContacts = true;  // it bumps into door leaves and walls, kinematic and static
    go.AddComponent<Rigidbody2D>()->Apply(def);
    auto box = go.AddComponent<BoxCollider2D>();
    box->SetSize({1.8f, 1.2f});
    box->SetOffset({0, 0.6f});
    boss->boxCollision = Ref<Collider2D>(box.Get());
    boss->ik_Attack = Point("ik_Attack", go.GetTransform(), {1.6f, 1.6f, 0});
    PathAgentDef agent;
    agent.maxSpeed = row.speed / 2.5f;
    agent.endReachedDistance = 0.3f;
    agent.repathDistance = 0.5f;
    agent.repathInterval = 0.1f;
    boss->pathAgent = go.AddComponent<PathAgent>();
    boss->pathAgent->Apply(agent);
}

// A steered monster: a dynamic body that comes to rest by its damping, the warning marker above
// its head and the light around it.
void Steered(GameObject& go, const Ref<BossControl>& boss) {
    Rigidbody2DDef def;
    def.gravityScale = 0;
    def.constraints = kFreezeRotation;
    def.linearDrag = 8;
    boss->rb2D = go.AddComponent<Rigidbody2D>();
    boss->rb2D->Apply(def);
    auto body = go.AddComponent<CircleCollider2D>();
    body->SetRadius(0.6f);
    body->SetOffset({0, 0.6f});
    boss->ik_Attack = Point("ik_Attack", go.GetTransform(), {1.6f, 1.6f, 0});
    auto warning = GameObject::Create("WarningAttack", go.GetTransform());
    warning->GetTransform()->SetLocalPosition({0, 5.2f, 0});
    auto mark = warning->AddComponent<TextMesh>();
    mark->SetText("!");
    mark->SetFontStyle(FontStyle::Bold);
    mark->SetCharacterSize(1.2f);
    mark->SetColor(GameTool::Palette::Red);
    mark->SetSortingLayerName("UI");
    warning->SetActive(false);
    boss->warningAttack = warning;
    auto light = GameObject::Create("LightBody", go.GetTransform());
    light->GetTransform()->SetLocalPosition({0, 1, 0});
    boss->lightBodyNormal = light->AddComponent<Light2D>();
    boss->lightBodyNormal->pointLightInnerRadius = 3;
    boss->lightBodyNormal->pointLightOuterRadius = 4.5f;
}
}  // namespace

void MonsterTemplates::RegisterTemplates() {
    for (const MonsterRow& row : kRows) {
        std::string key = row.poolKey;
        Templates::Register("Pool/" + key, [key](Transform* parent) { return Build(key, parent); });
    }
}

Ref<GameObject> MonsterTemplates::Build(const std::string& poolKey, Transform* parent) {
    const MonsterRow* row = nullptr;
    for (const MonsterRow& r : kRows)
        if (poolKey == r.poolKey) row = &r;
    if (row == nullptr) return {};
    GameTool::LayerName::NameLevelLayers();

    auto go = GameObject::Create(poolKey, parent);
    go->SetTag("Boss");
    go->GetTransform()->SetLocalScale({0.5f, 0.5f, 0});
    go->AddComponent<GameTool::BasePooling>();

    auto shadow = GameObject::Create("Shadow", go->GetTransform());
    shadow->GetTransform()->SetLocalPosition({0, -0.1f, 0});
    shadow->GetTransform()->SetLocalScale({2.6f, 1.2f, 1});
    auto shadowSprite = shadow->AddComponent<SpriteRenderer>();
    shadowSprite->SetSprite("Shadow");
    shadowSprite->SetSortingLayerName("Character");

    auto visual = GameObject::Create("Skeleton", go->GetTransform());
    visual->GetTransform()->SetLocalScale({row->skeletonScale, row->skeletonScale, 1});
    auto skeleton = visual->AddComponent<SkeletonAnimation>(row->skeleton);
    skeleton->SetSortingLayerName("Character");
    skeleton->SetSortingOrder(2);
    skeleton->Instance().Initialize(false);

    Ref<BossManager> boss = row->add(*go);
    boss->ske_animation = skeleton;
    boss->animator = go->AddComponent<Animator>(row->animator);
    go->AddComponent<AudioSource>();
    boss->audioControl = go->AddComponent<GameTool::AudioObjectController>();
    boss->posCaught_character = Point("posCaught", go->GetTransform(), {1.5f, 1.9f, 0});
    // The boxes' centre sits 0.25 above the feet, at the crew figures' bodies.
    boss->posOriginRaycast = Point("posOriginRaycast", go->GetTransform(), {0, 0.5f, 0});
    boss->radiusAttack = row->attackBox;
    boss->currentSpeed = row->speed;
    // The search also keeps only live figures and standing dolls.
    boss->targetLayer = GameTool::LayerName::FigureMask;
    boss->layerWall = LayerMask::Bit(GameTool::LayerName::ObstacleLayer);

    auto trigger = go->AddComponent<CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(1.1f);
    trigger->SetOffset({0, 0.9f});
    if (row->steered)
        Steered(*go, Ref<BossControl>(dynamic_cast<BossControl*>(boss.Get())));
    else
        Hunting(*go, Ref<BossHunter>(dynamic_cast<BossHunter*>(boss.Get())), *row);
    return go;
}

}  // namespace Monsters
