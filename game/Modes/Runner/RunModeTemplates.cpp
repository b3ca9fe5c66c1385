/*
 * Assembles the runner's levels and chasers in code, as trees of objects whose bodies, colliders,
 * looks and controllers are linked through public fields. RegisterTemplates stores one building
 * function for each chaser row and each level that has a file; a level's data is loaded only when
 * its function is called with a parent. BuildLevel then makes the root, fills a map object with
 * the ground, obstacles, hazards, pickups and finish gate, and puts the runner beside that map.
 * The small builders keep no state between calls, so what one needs from another is passed in or
 * read from a controller already filled.
 */
#include "Modes/Runner/RunModeTemplates.h"

#include "Modes/Base/ModeFigureParts.h"
#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Palette.h"
#include "Modes/Base/LaserController.h"
#include "Modes/Runner/BossBlueRunModeController.h"
#include "Modes/Runner/CharacterMagnetController.h"
#include "Modes/Runner/DamageCharacterRunModeController.h"
#include "Modes/Runner/ObstacleTouchZone.h"
#include "Modes/Runner/RunModeEffect.h"
#include "Modes/Runner/RunModeHazardTemplates.h"
#include "Modes/Runner/RunModeLevelController.h"
#include "Modes/Runner/RunnerRules.h"
#include "engine/core/Resources.h"
#include "Modes/Runner/WallObstacleRunModeController.h"
#include "Modes/Runner/WoodBarObstacleRunModeController.h"
#include "Night/Objects/ObjectLook.h"
#include "Night/Objects/Pickups/CoinIngameController.h"
#include "Night/Objects/Pickups/DiamondIngameController.h"
#include "Presentation/Effects/EffectParticles.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Modes {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using Night::ObjectLook;
namespace Palette = GameTool::Palette;

namespace {
constexpr float kFigureScale = 1;       // the crew skeleton is a figure's height
constexpr float kChaserScale = 0.9f;
const Color kWood = Color::FromBytes(0x8A, 0x6A, 0x3A);

// The audio source goes on first, so it is already on the object when the controller is added.
// Call it once per object, as each call adds a new pair.
Ref<GameTool::AudioObjectController> Voice(GameObject& go) {
    go.AddComponent<engine::AudioSource>();
    return go.AddComponent<GameTool::AudioObjectController>();
}

// The coin magnet: a circle of its own (with its own body, so that what it meets is not the
// runner's business) and its ring, resting small until the booster switches it on.
void BuildMagnet(Transform* runner) {
    // The height 0.55 is the middle of the runner's standing capsule, which reaches from 0 to 1.1,
    // so the circle is centred on the body and not on the feet.
    auto go = ModeFigureParts::Child("Magnet", runner, {0, 0.55f});
    engine::Rigidbody2DDef def;
    // Kinematic and without gravity, the circle does not fall away from the runner it hangs on.
    def.bodyType = engine::RigidbodyType2D::Kinematic;
    def.gravityScale = 0;
    go->AddComponent<engine::Rigidbody2D>()->Apply(def);
    auto circle = go->AddComponent<engine::CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetRadius(CharacterMagnetController::kOffRadius);
    circle->SetEnabled(false);
    auto magnet = go->AddComponent<CharacterMagnetController>();
    magnet->circleCollider = circle;
    magnet->colorDisable = Palette::Diamond.WithAlpha(0.12f);
    magnet->colorEnable = Palette::Diamond.WithAlpha(0.85f);
    magnet->colorLoopEnable = Palette::Diamond.WithAlpha(0.35f);
    auto ring = ModeFigureParts::Child("Range", go->GetTransform(), {0, 0});
    // The radius is carried by the scale of this holder while the picture inside keeps its size of
    // 4 by 4, so one scale resizes the ring without touching its shape.
    ring->GetTransform()->SetLocalScale({CharacterMagnetController::kOffRadius, CharacterMagnetController::kOffRadius, 1});
    magnet->rangeDisplayMagnetParrent = Ref<Transform>(ring->GetTransform());
    magnet->rangeDisplayMagnet = ObjectLook::Shape(ring->GetTransform(), "Ring", "Ring", {0, 0}, {4, 4}, magnet->colorDisable,
                                                   "Effect", 1);
    // Gravity is zeroed on the copied settings because these particles are drawn toward the runner
    // and must not fall like a shower.
    auto suction = GameTool::EffectParticles::Shower(Palette::Coin, 24, 3, 1.5f, 0.12f);
    suction.gravity = {0, 0};
    suction.startLifetime = 0.5f;
    magnet->suctionFX = GameTool::EffectParticles::World(go->GetTransform(), "Suction", suction, {0, 0}, "Effect", 2);
}

// Builds the runner standing on its own origin: the feet are at local height 0, and the colliders,
// shadow and label are measured from there. The two controllers hold references to each other, so
// both are added before either is filled in.
void BuildRunner(Transform* parent, Vector2 at) {
    auto go = ModeFigureParts::Child("Runner", parent, at);
    // The finish gate and the launchers know the runner by this tag; under another tag their
    // triggers would ignore it.
    go->SetTag("Player");
    // A layer apart from the ground keeps the runner's own capsule out of the ground mask set
    // below.
    go->SetLayer(RunModeTemplates::kRunnerLayer);
    engine::Rigidbody2DDef def;
    // Without the frozen rotation, physics could tip the upright capsule over at a bump against a
    // wall's edge.
    def.constraints = engine::kFreezeRotation;
    auto body = go->AddComponent<engine::Rigidbody2D>();
    body->Apply(def);
    auto capsule = go->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize({0.6f, 1.1f});
    capsule->SetOffset({0, 0.55f});
    // With no friction the capsule does not cling to a wall's face or get dragged along by the
    // floor.
    capsule->SetFriction(0);
    auto runner = go->AddComponent<CharacterRunModeBase>();
    auto move = go->AddComponent<CharacterRunModeMovementBase>();
    runner->myCollider = capsule;
    runner->myRigidbody = body;
    // Both shapes keep their lower end on the floor: standing is 0.55 - 1.1 / 2 = 0 and sliding is
    // 0.25 - 0.5 / 2 = 0. Only the top comes down, from 1.1 to 0.5, so change size and offset
    // together or the runner sinks or hovers when it slides.
    runner->colliderSizeSlide = {0.6f, 0.5f};
    runner->colliderOffsetSlide = {0, 0.25f};
    runner->groundLayermask = engine::LayerMask::Bit(RunModeTemplates::kGroundLayer);
    runner->audioControl = Voice(*go);
    runner->characterRunModeMovement = move;

    auto shadow = ObjectLook::Shape(go->GetTransform(), "Shadow", "Shadow", {0, 0}, {0.8f, 0.22f}, Color(1, 1, 1, 1),
                                    "Character", 0);
    runner->shadowObj = Ref<Transform>(shadow->GetTransform());
    runner->animationControl = ModeFigureParts::Rig(ModeFigureParts::Skeleton(go->GetTransform(), "Crew/Character", kFigureScale, 5));
    auto dead = ModeFigureParts::Skeleton(go->GetTransform(), "Crew/CharacterDie", kFigureScale, 5);
    runner->deadSkeleton = dead;
    runner->deadSkeletonMesh = Ref<GameObject>(dead->GetGameObject());
    auto shield = ModeFigureParts::Skeleton(go->GetTransform(), "Modes/Shield", kFigureScale, 8);
    runner->shieldSkeleton = shield;
    // The shield is built with the runner but stays hidden until something activates its object.
    shield->GetGameObject()->SetActive(false);
    runner->boostSpeedParticle = GameTool::EffectParticles::World(
        go->GetTransform(), "BoostSpeed", GameTool::EffectParticles::Shower(Palette::Diamond, 30, 0.5f, 2.5f, 0.12f),
        {-0.4f, 0.5f}, "Effect", 4);

    BuildMagnet(go->GetTransform());

    // At 1.45 the name hangs clear of the capsule's top at 1.1.
    auto label = ModeFigureParts::Child("Canvas", go->GetTransform(), {0, 1.45f});
    runner->canvasControl = label->AddComponent<CharacterCanvasController>();
    runner->canvasControl->characterNameText = ObjectLook::Label(label->GetTransform(), "", {0, 0}, 0.34f, Color::White(), 20);
    // The name reads over everything in the world, the chaser closing in included.
    for (auto* pass : {label->GetTransform()->Find("LabelShadow"), label->GetTransform()->Find("Label")})
        if (pass != nullptr) pass->GetGameObject()->GetComponent<engine::TextMesh>()->SetSortingLayerName("UI");

    // The movement half works on the same body, capsule, animation and voice as the runner. Its
    // last two links are read from the runner's fields, so this block has to stay after the lines
    // that fill them.
    move->characterRunMode = runner;
    move->myBody = body;
    move->myCollider = capsule;
    move->animationControl = runner->animationControl;
    move->audioControl = runner->audioControl;
}

// Lays one solid slab from groundFrom to groundTo with its upper face at map height 0, the level
// that walls, bars and the gate are placed on. For a run from -10 to 50 the slab is 60 wide and
// centred at x = 20.
void BuildGround(Transform* map, const RunModeLevelData& data) {
    float width = data.groundTo - data.groundFrom;
    // The slab is 4 high, so its centre at -2 brings the top to exactly 0. The edge strip follows
    // the same sum: local 1.95 plus half of 0.1 is 2, flush with that top.
    auto ground = ModeFigureParts::Child("Ground", map, {(data.groundFrom + data.groundTo) / 2, -2});
    ground->SetLayer(RunModeTemplates::kGroundLayer);
    auto box = ground->AddComponent<engine::BoxCollider2D>();
    box->SetSize({width, 4});
    box->SetFriction(0);
    ObjectLook::Shape(ground->GetTransform(), "Floor", "Square", {0, 0}, {width, 4}, Palette::Floor, "Ground", 0);
    ObjectLook::Shape(ground->GetTransform(), "Edge", "Square", {0, 1.95f}, {width, 0.1f}, Palette::WallTop, "Ground", 1);
    // Pillars of the hall behind the run, so the scrolling reads.
    for (float x = data.groundFrom; x < data.groundTo; x += 6)
        ObjectLook::Shape(map, "Pillar", "Square", {x, 3.5f}, {0.7f, 7}, Palette::FloorTint, "Ground", -5);
}

// Builds a solid block whose base is centred on x, with a separate trigger on its left side, where
// the runner arrives.
void BuildWall(Transform* map, float x) {
    auto go = ModeFigureParts::Child("Wall", map, {x, 0});
    go->SetTag("Wall");
    // On the ground layer the runner's ground tests see the wall too, so its top can count as
    // floor.
    go->SetLayer(RunModeTemplates::kGroundLayer);
    auto solid = go->AddComponent<engine::BoxCollider2D>();
    solid->SetSize({RunModeLevelData::kWallWidth, RunModeLevelData::kWallHeight});
    solid->SetOffset({0, RunModeLevelData::kWallHeight / 2});
    auto wall = go->AddComponent<WallObstacleRunModeController>();
    wall->myCollider = solid;
    auto look = ModeFigureParts::Child("Look", go->GetTransform(), {0, 0});
    float h = RunModeLevelData::kWallHeight;
    ObjectLook::Shape(look->GetTransform(), "Outline", "Square", {0, h / 2}, {RunModeLevelData::kWallWidth + 0.06f, h + 0.06f},
                      Palette::Outline, "Object", 0);
    ObjectLook::Shape(look->GetTransform(), "Face", "Square", {0, h / 2}, {RunModeLevelData::kWallWidth, h}, Palette::WallTop,
                      "Object", 1);
    ObjectLook::Shape(look->GetTransform(), "Top", "Square", {0, h - 0.06f}, {RunModeLevelData::kWallWidth, 0.12f},
                      Palette::Grey, "Object", 2);
    // The strip is 0.7 wide and its centre lies 0.35 before the wall's left face, so it ends
    // exactly where the wall begins. It covers heights 0 to 1 and tells the runner's side about
    // the wall before the solid boxes meet.
    auto zone = ModeFigureParts::Child("TouchZone", go->GetTransform(), {-RunModeLevelData::kWallWidth / 2 - 0.35f, 0});
    auto strip = zone->AddComponent<engine::BoxCollider2D>();
    strip->SetIsTrigger(true);
    strip->SetSize({0.7f, 1});
    strip->SetOffset({0, 0.5f});
    zone->AddComponent<ObstacleTouchZone>()->obstacle = Ref<ObstacleRunModeBase>(wall.Get());
    // The look and the touch zone are listed together, so a removed wall does not leave its zone
    // behind; the solid box sits on the wall itself and is reached through myCollider.
    wall->listObjectDestroy = {look, zone};
}

// Unlike the wall, the bar is a trigger and is not put on the ground layer, so it never blocks the
// runner or counts as floor.
void BuildWoodBar(Transform* map, float x) {
    auto go = ModeFigureParts::Child("WoodBar", map, {x, 0});
    float bottom = RunModeLevelData::kBarBottom, top = RunModeLevelData::kBarTop;
    auto box = go->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({RunModeLevelData::kBarWidth, top - bottom});
    // The box fills just the band between the bar's lower and upper edge, leaving the way below
    // open. A band from 0.8 to 1.4, for instance, gives a height of 0.6 centred at 1.1.
    box->SetOffset({0, (top + bottom) / 2});
    auto bar = go->AddComponent<WoodBarObstacleRunModeController>();
    bar->myCollider = box;
    // The damage part sits on the same object as the trigger box, and isStun marks the hit as a
    // stun.
    go->AddComponent<DamageCharacterRunModeController>()->isStun = true;
    auto look = ModeFigureParts::Child("Look", go->GetTransform(), {0, 0});
    // The post is centred at half its own height, so it stands on the floor and ends 0.5 above the
    // bar.
    ObjectLook::Shape(look->GetTransform(), "Post", "Square", {0.5f, (top + 0.5f) / 2}, {0.12f, top + 0.5f}, Palette::Cabinet,
                      "Ground", 2);
    ObjectLook::Shape(look->GetTransform(), "Outline", "Square", {0, (top + bottom) / 2}, {1.3f, top - bottom + 0.06f},
                      Palette::Outline, "Object", 0);
    ObjectLook::Shape(look->GetTransform(), "Plank", "Square", {0, (top + bottom) / 2}, {1.24f, top - bottom}, kWood, "Object", 1);
    bar->listObjectDestroy = {look};
}

// Builds the finish: a trigger, two posts with a chequered band, and a leaf that starts raised.
// The eight checks are 0.25 wide with the first centred at -0.875, so the band runs from -1 to 1
// and covers both posts.
void BuildGate(Transform* map, Transform* level, float x, RunModeLevelController& controller) {
    auto go = ModeFigureParts::Child("FinishGate", map, {x, 0});
    auto trigger = go->AddComponent<engine::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    // The trigger reaches from the floor to a height of 6, so a runner crossing in mid-jump is
    // caught as well.
    trigger->SetSize({0.6f, 6});
    trigger->SetOffset({0, 3});
    auto gate = go->AddComponent<RunModeWinCollider>();
    for (float side : {-0.9f, 0.9f})
        ObjectLook::Shape(go->GetTransform(), "Post", "Square", {side, 2}, {0.2f, 4}, Palette::Grey, "Object", 1);
    // The chequered band over the way.
    for (int i = 0; i < 8; ++i)
        ObjectLook::Shape(go->GetTransform(), "Check", "Square", {-0.875f + 0.25f * float(i), 4 - 0.12f * float(i % 2)},
                          {0.25f, 0.24f}, i % 2 ? Palette::Outline : Color::White(), "Object", 2);
    auto holder = ModeFigureParts::Child("Leaf", go->GetTransform(), {0, 0});
    // Inside this holder a unit is a quarter of a map unit, and kClosedY is measured in these
    // small units. The leaf is 13.76 high, 3.44 on the map; shut at 6.88 its centre is at 1.72, so
    // its lower edge rests on the floor. Changing the scale alone would break that fit.
    holder->GetTransform()->SetLocalScale({0.25f, 0.25f, 1});
    // Open, the leaf is 14 local units above its shut place, which lifts its lower edge 3.5 map
    // units off the floor.
    auto leaf = ModeFigureParts::Child("GateLeaf", holder->GetTransform(), {0, RunModeWinCollider::kClosedY + 14});
    ObjectLook::Shape(leaf->GetTransform(), "Bars", "Square", {0, 0}, {6.4f, 13.76f}, Palette::Grey.WithAlpha(0.85f), "Object", 0);
    // The gate moves the leaf by its local height, so it must get the leaf here and not the scaled
    // holder.
    gate->gateTrans = Ref<Transform>(leaf->GetTransform());
    controller.winColliderTrans = gate;
    (void)level;
}
}  // namespace

// A layer that already has a name keeps it, so repeated calls change nothing; BuildLevel calls
// this for every level.
void RunModeTemplates::NameLayers() {
    if (engine::LayerMask::LayerToName(kGroundLayer).empty()) engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    if (engine::LayerMask::LayerToName(kRunnerLayer).empty()) engine::LayerMask::SetLayerName(kRunnerLayer, "Runner");
}

Ref<GameObject> RunModeTemplates::BuildLevel(const RunModeLevelData& data, Transform* parent) {
    NameLayers();
    auto root = GameObject::Create("LevelRunMode_" + std::to_string(data.number), parent);
    auto controller = root->AddComponent<RunModeLevelController>();
    auto* t = root->GetTransform();
    // What the level data places goes under the map, while the start markers and the runner hang
    // on the root. Moving the map therefore scrolls the course past them; a runner put under the
    // map would be carried along.
    auto map = ModeFigureParts::Child("Map", t, {0, 0});
    controller->mapMoveTrans = Ref<Transform>(map->GetTransform());
    controller->characterStartPosSpawn = Ref<Transform>(ModeFigureParts::Child("CharacterStartPos", t, {0, 0})->GetTransform());
    auto spawn = ModeFigureParts::Child("BossStartPosSpawn", t, {data.chaserSpawn, 0});
    controller->bossStartPosSpawn = Ref<Transform>(spawn->GetTransform());
    controller->bossStartPosMove = Ref<Transform>(ModeFigureParts::Child("BossStartPosMove", t, {data.chaserMove, 0})->GetTransform());
    BuildGround(map->GetTransform(), data);
    for (const auto& o : data.obstacles) {
        // Only "wall" is compared, so an obstacle of any other kind becomes a wood bar. The
        // pickups below work alike: what is not "diamond" becomes a coin.
        if (o.kind == "wall") BuildWall(map->GetTransform(), o.x);
        else BuildWoodBar(map->GetTransform(), o.x);
    }
    for (const auto& h : data.hazards) RunModeHazardTemplates::Build(h, map->GetTransform());
    for (const auto& p : data.pickups) {
        if (p.kind == "diamond") Night::DiamondIngameController::Create(map->GetTransform(), {p.x, p.y});
        else Night::CoinIngameController::Create(map->GetTransform(), {p.x, p.y});
    }
    BuildGate(map->GetTransform(), t, data.finish, *controller);
    // The small lift of 0.02 starts the capsule just above the floor instead of overlapping it.
    BuildRunner(t, {0, 0.02f});
    // This searches the finished tree, so it has to follow BuildRunner or the controller is left
    // without a runner.
    controller->playerRunModeControl = root->GetComponentInChildren<CharacterRunModeBase>(true);
    return root;
}

// Builds a chaser from its table row. It is kinematic and all its boxes are triggers, so it passes
// through walls and is not pushed back by what it meets.
Ref<GameObject> RunModeTemplates::BuildChaser(const RunModeChaserRow& row, Transform* parent) {
    auto go = GameObject::Create("Chaser_" + row.name, parent);
    go->SetTag("Enemy");
    engine::Rigidbody2DDef def;
    def.bodyType = engine::RigidbodyType2D::Kinematic;
    def.gravityScale = 0;
    def.constraints = engine::kFreezeRotation;
    go->AddComponent<engine::Rigidbody2D>()->Apply(def);
    auto trigger = go->AddComponent<engine::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({1.3f, 1.8f});
    trigger->SetOffset({0.1f, 0.9f});
    // A row with an attack event gets the derived controller, any other row the plain base. Both
    // are held as the base type, so the fields below are filled the same way for either.
    Ref<BossRunModeBase> boss = row.attackEvent ? Ref<BossRunModeBase>(go->AddComponent<BossBlueRunModeController>().Get())
                                                : go->AddComponent<BossRunModeBase>();
    // The part of the chaser that sets off the flying bombs it runs into.
    auto body = ModeFigureParts::Child("BombTouch", go->GetTransform(), {0, 0});
    // An object carries a single tag, so the second tag needs this child; its box has the same
    // size and offset as the one on the root.
    body->SetTag("Boss");
    auto touch = body->AddComponent<engine::BoxCollider2D>();
    touch->SetIsTrigger(true);
    touch->SetSize({1.3f, 1.8f});
    touch->SetOffset({0.1f, 0.9f});
    boss->bossType = row.bossType;
    boss->bossRunDeadType = row.deadType;
    ObjectLook::Shape(go->GetTransform(), "Shadow", "Shadow", {0, 0}, {1.6f, 0.3f}, Color(1, 1, 1, 1), "Character", 0);
    boss->animationControl = ModeFigureParts::Rig(ModeFigureParts::Skeleton(go->GetTransform(), row.skeleton, kChaserScale, 3));
    boss->audioControl = Voice(*go);
    return go;
}

// Uses the same TemplateName that RegisterTemplates registers under, so each name returned can be
// looked up there. If the table does not load, the list is empty.
std::vector<std::string> RunModeTemplates::ChaserTemplateNames() {
    std::vector<std::string> names;
    if (auto table = RunModeChaserTable::Load())
        for (const auto& row : table->rows) names.push_back(row.TemplateName());
    return names;
}

// Run this before anything asks for a template by name. The chaser functions capture their row by
// value, because the table may be gone by the time they are called.
void RunModeTemplates::RegisterTemplates() {
    RunModeEffect::RegisterTemplates();
    LaserController::RegisterTemplates();
    RunModeHazardTemplates::RegisterTemplates();
    Night::CoinIngameController::RegisterTemplate();
    if (auto table = RunModeChaserTable::Load())
        for (const auto& row : table->rows)
            engine::Templates::Register(row.TemplateName(), [row](Transform* parent) { return BuildChaser(row, parent); });
    for (int n = 1; n <= RunnerRules::Get().levelTemplates; ++n) {
        // A number without a level file is skipped, leaving a gap in the registered names while
        // later numbers are still tried.
        if (!engine::Resources::Exists(RunModeLevelData::FileName(n))) continue;
        engine::Templates::Register("LevelRunMode/LevelRunMode_" + std::to_string(n), [n](Transform* parent) {
            auto data = RunModeLevelData::Load(n, [](const std::string& f, const std::string& field, const std::string& m) {
                engine::Log::Error(f + ": " + field + ": " + m);
            });
            // Data that fails to load has its errors logged, and the caller gets an empty
            // reference, which it must test for.
            return data ? BuildLevel(*data, parent) : Ref<GameObject>();
        });
    }
}

}  // namespace Modes
