/*
 * Assembles the runner's obstacles out of plain shapes, triggers and controllers. Build picks a
 * builder by the item's kind and hangs the result on the map; the runner comes from smaller x, so
 * the wake strips sit at negative local offsets. Colliders and beams do the hurting, while a
 * separate RunModeHazard record describes the danger to its readers, so a changed size has to be
 * changed in both. Launchers hold only a pool item, whose template RegisterTemplates supplies.
 * ReachOf and AnswerOf list the same kinds and must keep step with Build.
 */
#include "Modes/Runner/RunModeHazardTemplates.h"

#include "Modes/Base/ModeFigureParts.h"
#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Palette.h"
#include "GameTool/Pooling/BasePooling.h"
#include "Modes/Base/LaserController.h"
#include "Modes/Runner/AxePendulumRunModeController.h"
#include "Modes/Runner/BoomerangController.h"
#include "Modes/Runner/BoomerangRunModeController.h"
#include "Modes/Runner/DamageCharacterRunModeController.h"
#include "Modes/Runner/FlameSewerModeRunController.h"
#include "Modes/Runner/FlyBoomController.h"
#include "Modes/Runner/HazardWakeZone.h"
#include "Modes/Runner/KnifeTrapRunModeController.h"
#include "Modes/Runner/LaserRunModeController.h"
#include "Modes/Runner/RocketController.h"
#include "Modes/Runner/RunModeTemplates.h"
#include "Modes/Runner/SpawnRocketRunMode.h"
#include "Night/Objects/ObjectLook.h"
#include "Presentation/Effects/EffectParticles.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

namespace Modes {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using Night::ObjectLook;
namespace Palette = GameTool::Palette;

namespace {
const Color kSteel = Color::FromBytes(0xC8, 0xD0, 0xDE);
const Color kFire = Color::FromBytes(0xFF, 0x7A, 0x1A);
const Color kBeam = Color::FromBytes(0xFF, 0x3B, 0x5C);

// Heights of the hazards' hurting parts: over a slide (axe, beam, bomb, boomerang) or under a
// jump (knives, flame, rocket, thrower).
constexpr float kAxePivot = 3.6f, kAxeArm = 2.8f;
constexpr float kBeamHeight = 1.0f;
constexpr float kBombHeight = 1.15f;
constexpr float kRocketHeight = 0.3f;
constexpr float kBoomerangHeight = 1.0f;
// Where the runner wakes each kind, before its place.
constexpr float kAxeWake = 12, kKnifeWake = 4.5f, kLaserWake = 6, kSweepWake = 16, kThrowerWake = 16;
// Distance between a launcher's two strips. At a scroll of 6 units a second, for example, the
// runner would have 12 / 6 = 2 seconds between the first strip and the second.
constexpr float kLauncherWarnToFire = 12;

// Adds a new box on every call, so one object can carry several, as a launcher does with its two
// strips. Code that fetches the box back with GetComponent relies on the object having just one.
Ref<engine::BoxCollider2D> Trigger(GameObject& go, Vector2 size, Vector2 offset) {
    auto box = go.AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

// A strip across the whole way at `x` (local), for the runner to cross.
Ref<engine::BoxCollider2D> Strip(GameObject& go, float x) { return Trigger(go, {1, 5}, {x, 2.5f}); }

Ref<GameTool::AudioObjectController> Voice(GameObject& go) {
    go.AddComponent<engine::AudioSource>();
    return go.AddComponent<GameTool::AudioObjectController>();
}

// Describes the danger without creating a collider. The box is centred on the transform's position
// plus the offset, so passing a fixed root gives a fixed area, and passing a moving part gives an
// area that travels with it.
Ref<RunModeHazard> Hazard(GameObject& go, const std::string& kind, Transform* at, Vector2 offset, Vector2 size) {
    auto hazard = go.AddComponent<RunModeHazard>();
    hazard->kind = kind;
    hazard->dangerBoxes.push_back({Ref<Transform>(at), offset, size});
    return hazard;
}

// Puts the trigger and the damage zone on the same object. The obstacle is the controller the zone
// belongs to; the thrower and the pooled boomerang pass null because they have no such controller
// to give.
Ref<DamageCharacterRunModeController> Killer(GameObject& go, Vector2 size, Vector2 offset, RunModeDeadType cause,
                                             const Ref<ObstacleRunModeBase>& obstacle) {
    Trigger(go, size, offset);
    auto zone = go.AddComponent<DamageCharacterRunModeController>();
    zone->isStun = false;
    zone->deadType = cause;
    zone->obstacle = obstacle;
    return zone;
}

// The blade hangs at the end of the arm, so its lowest centre is 3.6 - 2.8 = 0.8 above the ground.
// The killing trigger is on the blade and swings with it.
Ref<GameObject> BuildAxe(Transform* map, float x) {
    auto go = ModeFigureParts::Child("AxePendulum", map, {x, 0});
    auto axe = go->AddComponent<AxePendulumRunModeController>();
    axe->myCollider = Strip(*go, -kAxeWake);
    axe->audioControl = Voice(*go);
    auto look = ModeFigureParts::Child("Look", go->GetTransform(), {0, 0});
    ObjectLook::Shape(look->GetTransform(), "Bracket", "Square", {0, kAxePivot + 0.1f}, {1.2f, 0.2f}, Palette::WallTop, "Object", 0);
    auto swing = ModeFigureParts::Child("Swing", look->GetTransform(), {0, kAxePivot});
    axe->childRotateTrans = Ref<Transform>(swing->GetTransform());
    ObjectLook::Shape(swing->GetTransform(), "Arm", "Square", {0, -kAxeArm / 2}, {0.1f, kAxeArm}, Palette::Grey, "Object", 1);
    ObjectLook::Shape(swing->GetTransform(), "Pivot", "Circle", {0, 0}, {0.3f, 0.3f}, Palette::Outline, "Object", 3);
    auto blade = ModeFigureParts::Child("Blade", swing->GetTransform(), {0, -kAxeArm});
    ObjectLook::Shape(blade->GetTransform(), "Edge", "Circle", {0, 0}, {0.95f, 0.55f}, Palette::Outline, "Object", 2);
    ObjectLook::Shape(blade->GetTransform(), "Steel", "Circle", {0, 0}, {0.85f, 0.45f}, kSteel, "Object", 3);
    ObjectLook::Shape(blade->GetTransform(), "Blood", "Square", {0, -0.16f}, {0.5f, 0.06f}, Palette::Red, "Object", 4);
    Killer(*blade, {0.8f, 0.42f}, {0, 0}, RunModeDeadType::Knife, axe);
    // The look is the parent of the swing and the blade, so this one entry covers both the picture
    // and the killing trigger, while the root keeps the wake strip and the hazard record.
    axe->listObjectDestroy = {look};
    // A fixed area around the bottom of the swing instead of the blade's momentary place: 2.6 wide
    // and from 0.6 to 1.3 high, so a reader sees the whole stretch the blade can sweep low down.
    axe->hazard = Hazard(*go, "axe", go->GetTransform(), {0, 0.95f}, {2.6f, 0.7f});
    return go;
}

Ref<GameObject> BuildKnife(Transform* map, float x) {
    auto go = ModeFigureParts::Child("KnifeTrap", map, {x, 0});
    auto trap = go->AddComponent<KnifeTrapRunModeController>();
    trap->audioControl = Voice(*go);
    auto plate = ObjectLook::Shape(go->GetTransform(), "Plate", "Square", {0, 0.03f}, {1.3f, 0.08f}, Palette::Grey, "Object", 1);
    trap->warningMark = ObjectLook::Shape(go->GetTransform(), "Marks", "Square", {0, 0.03f}, {1.1f, 0.05f}, Palette::Red,
                                          "Object", 2);
    // Everything that rises hangs on this child, the killing trigger included, so the trigger is
    // hidden and raised together with the picture.
    auto knives = ModeFigureParts::Child("Knives", go->GetTransform(), {0, KnifeTrapRunModeController::kHiddenY});
    trap->knivesTrans = Ref<Transform>(knives->GetTransform());
    for (int i = 0; i < 4; ++i) {
        // Centres the four knives on the trap: -0.375, -0.125, 0.125 and 0.375. With outlines 0.24
        // wide they span -0.495 to 0.495, which matches the trigger's width of 1.0. Their negative
        // orders draw them behind the Ground layer's sprites of order zero and above.
        float kx = -0.375f + 0.25f * float(i);
        ObjectLook::Shape(knives->GetTransform(), "Outline", "Triangle", {kx, 0.3f}, {0.24f, 0.62f}, Palette::Outline, "Ground", -2);
        ObjectLook::Shape(knives->GetTransform(), "Knife", "Triangle", {kx, 0.3f}, {0.18f, 0.55f}, kSteel, "Ground", -1);
    }
    auto zone = Killer(*knives, {1.0f, 0.55f}, {0, 0.275f}, RunModeDeadType::Knife, trap);
    trap->myCollider = knives->GetComponent<engine::BoxCollider2D>();
    // The wake strip needs an object of its own: on the knives it would share the damage zone's
    // object, and would move with them.
    auto wake = ModeFigureParts::Child("Wake", go->GetTransform(), {0, 0});
    Strip(*wake, -kKnifeWake);
    wake->AddComponent<HazardWakeZone>()->obstacle = trap;
    trap->listObjectDestroy = {knives, wake};
    (void)plate;
    (void)zone;
    // Tied to the root, so the area stays at 0 to 0.6 above the ground even while the knives are
    // down; the state, not the box, has to tell whether they are a threat.
    trap->hazard = Hazard(*go, "knife", go->GetTransform(), {0, 0.3f}, {1.0f, 0.6f});
    return go;
}

Ref<GameObject> BuildFlame(Transform* map, float x) {
    auto go = ModeFigureParts::Child("FlameSewer", map, {x, 0});
    auto flame = go->AddComponent<FlameSewerModeRunController>();
    flame->audioControl = Voice(*go);
    ObjectLook::Shape(go->GetTransform(), "Grate", "Square", {0, 0.04f}, {1.3f, 0.1f}, Palette::Outline, "Object", 1);
    for (int i = 0; i < 5; ++i)
        ObjectLook::Shape(go->GetTransform(), "Bar", "Square", {-0.5f + 0.25f * float(i), 0.04f}, {0.08f, 0.1f}, Palette::Grey,
                          "Object", 2);
    // Starts fully transparent, so the grate shows no glow until the controller raises the alpha.
    flame->grateGlow = ObjectLook::Shape(go->GetTransform(), "Glow", "Circle", {0, 0.1f}, {1.6f, 0.5f}, kFire.WithAlpha(0),
                                         "Object", 0);
    auto fire = ModeFigureParts::Child("Fire", go->GetTransform(), {0, 0.05f});
    fire->GetTransform()->SetLocalScale({1.6f, 0.72f, 1});
    auto skeleton = fire->AddComponent<engine::SkeletonAnimation>("Modes/Flame");
    skeleton->SetSortingLayerName("Object");
    skeleton->SetSortingOrder(3);
    // The skeleton is initialised before the rig controller receives it, so the rig is handed a
    // skeleton that is ready for use.
    skeleton->Instance().Initialize(false);
    auto rig = fire->AddComponent<GameTool::RigAnimationController>();
    rig->ChangeRigSkeleton(skeleton);
    flame->animationControl = rig;
    // The damage zone is a child separate from the fire, whose scale of 1.6 by 0.72 would
    // otherwise stretch the trigger too.
    auto zoneGo = ModeFigureParts::Child("Zone", go->GetTransform(), {0, 0});
    Killer(*zoneGo, {1.0f, 0.9f}, {0, 0.45f}, RunModeDeadType::Flame, flame);
    flame->colliderDamage = zoneGo->GetComponent<engine::BoxCollider2D>();
    // The trigger starts disabled, so an unlit grate can be crossed. The state below is set to
    // "idle" for the same reason, since a new hazard would otherwise report "armed".
    flame->colliderDamage->SetEnabled(false);
    flame->hazard = Hazard(*go, "flame", go->GetTransform(), {0, 0.5f}, {1.0f, 0.95f});
    flame->hazard->SetState("idle");
    return go;
}

// Builds both laser kinds; they differ in the object's name, the wake distance, the rotation flag
// and the reported kind. The danger box runs from x -2.0 to 0.3 and from 0.85 to 1.15 in height,
// on the runner's side of the post.
Ref<GameObject> BuildLaser(Transform* map, float x, bool sweeping) {
    auto go = ModeFigureParts::Child(sweeping ? "LaserSweep" : "LaserGate", map, {x, 0});
    auto gate = go->AddComponent<LaserRunModeController>();
    // A sweeping gate wakes further off, so that its beams come down across the way just as the
    // runner reaches the emitter.
    gate->myCollider = Strip(*go, sweeping ? -kSweepWake : -kLaserWake);
    gate->isCanRotate = sweeping;
    ObjectLook::Shape(go->GetTransform(), "Outline", "Square", {0.15f, 0.7f}, {0.3f, 1.46f}, Palette::Outline, "Object", 0);
    ObjectLook::Shape(go->GetTransform(), "Post", "Square", {0.15f, 0.7f}, {0.22f, 1.4f}, Palette::WallTop, "Object", 1);
    // The head, the eye and the beam all hang on this carrier, so turning it swings them together
    // about the beam's height while the post stands still.
    auto carrier = ModeFigureParts::Child("Carrier", go->GetTransform(), {0, kBeamHeight});
    gate->childRotate = Ref<Transform>(carrier->GetTransform());
    ObjectLook::Shape(carrier->GetTransform(), "Head", "Circle", {0, 0}, {0.42f, 0.42f}, Palette::Outline, "Object", 2);
    gate->emitterMark = ObjectLook::Shape(carrier->GetTransform(), "Eye", "Circle", {-0.04f, 0}, {0.26f, 0.26f}, Palette::Grey,
                                          "Object", 3);
    auto beamGo = ModeFigureParts::Child("Beam", carrier->GetTransform(), {-0.2f, 0});
    // A half turn points the child's local x axis to the left, towards the oncoming runner.
    beamGo->GetTransform()->SetLocalRotation(180);
    auto laser = beamGo->AddComponent<LaserController>();
    laser->line = beamGo->AddComponent<engine::LineRenderer>();
    laser->line->SetWidth(0.12f);
    laser->line->SetColor(kBeam);
    laser->line->SetSortingLayerName("Effect");
    laser->line->SetSortingOrder(9);
    // With no points the line draws nothing, so the beam stays invisible until it is given its
    // ends.
    laser->line->SetPositionCount(0);
    laser->audioControl = Voice(*beamGo);
    // Limits what the beam can detect to the ground and the runner; other hazards and pickups on
    // other layers do not stop it.
    laser->detectLayerMask =
        engine::LayerMask::Bit(RunModeTemplates::kGroundLayer) | engine::LayerMask::Bit(RunModeTemplates::kRunnerLayer);
    gate->listLaser = {laser};
    // Where the beams meet a runner passing at the moment they shine: the last stretch before the
    // emitter, at head height (a slide through it clears the emitter before it ends).
    gate->hazard = Hazard(*go, sweeping ? "laser_sweep" : "laser", go->GetTransform(), {-0.85f, kBeamHeight}, {2.3f, 0.3f});
    return go;
}

// Shared by the rocket and the boomerang, which differ in the pool item, the reported kind and the
// firing height. The kind must equal the one set on the pooled item, so that both report under one
// name.
Ref<GameObject> BuildLauncher(Transform* map, float x, GameTool::ePrefabPool item, const char* kind, float height) {
    auto go = ModeFigureParts::Child("Launcher", map, {x, 0});
    auto launcher = go->AddComponent<SpawnRocketRunMode>();
    launcher->myCollider = Strip(*go, 0);
    launcher->colliderSpawnItem = Strip(*go, kLauncherWarnToFire);
    // The second strip starts disabled, so it cannot react to a touch until it has been switched
    // on.
    launcher->colliderSpawnItem->SetEnabled(false);
    launcher->posSpawnItem = Ref<Transform>(ModeFigureParts::Child("SpawnPos", go->GetTransform(), {0, height})->GetTransform());
    launcher->nameItemSpawn = item;
    // Added without danger boxes, so Boxes() is empty for a launcher: the place itself does not
    // hurt, and the item it fires carries its own record with a box.
    launcher->hazard = go->AddComponent<RunModeHazard>();
    launcher->hazard->kind = kind;
    return go;
}

// The holder stays active with the wake strip and the rack, because the boomerang starts inactive
// and could not notice the runner by itself. Here the RunModeHazard sits on the boomerang, not on
// the returned holder, so code looking for it has to search the children, inactive ones included.
Ref<GameObject> BuildThrower(Transform* map, float x) {
    auto holder = ModeFigureParts::Child("Thrower", map, {x, 0});
    auto wake = ModeFigureParts::Child("Wake", holder->GetTransform(), {0, 0});
    Strip(*wake, -kThrowerWake);
    auto thrower = ModeFigureParts::Child("Boomerang", holder->GetTransform(), {0, 0.3f});
    thrower->SetActive(false);
    thrower->AddComponent<BoomerangRunModeController>();
    ObjectLook::Shape(thrower->GetTransform(), "Outline", "Triangle", {0, 0}, {0.74f, 0.5f}, Palette::Outline, "Object", 2);
    ObjectLook::Shape(thrower->GetTransform(), "Blade", "Triangle", {0, 0}, {0.62f, 0.4f}, Palette::Gold, "Object", 3);
    Killer(*thrower, {0.6f, 0.6f}, {0, 0}, RunModeDeadType::Knife, nullptr);
    wake->AddComponent<HazardWakeZone>()->wake = thrower;
    // The rack it waits on, so the place reads before it flies.
    ObjectLook::Shape(holder->GetTransform(), "Rack", "Square", {0, 0.05f}, {0.8f, 0.1f}, Palette::Gold.WithAlpha(0.6f), "Object", 1);
    // Follows the boomerang in flight. At its resting height of 0.3 the box reaches from 0 to 0.6
    // above the ground.
    Hazard(*thrower, "thrower", thrower->GetTransform(), {0, 0}, {0.6f, 0.6f});
    return holder;
}

// Nests flyer, bob and bomb so that each movement has a transform of its own and none overwrites
// another. The trigger is on the root, covering 0.8 to 1.5 in height, and so does not follow the
// bobbing.
Ref<GameObject> BuildBomb(Transform* map, float x) {
    auto go = ModeFigureParts::Child("FlyBomb", map, {x, 0});
    auto bomb = go->AddComponent<FlyBoomController>();
    bomb->boxCollider = Trigger(*go, {0.7f, 0.7f}, {0, kBombHeight});
    auto flyer = ModeFigureParts::Child("Flyer", go->GetTransform(), {0, 0});
    bomb->childTrans = Ref<Transform>(flyer->GetTransform());
    auto bob = ModeFigureParts::Child("Bob", flyer->GetTransform(), {0, kBombHeight});
    ObjectLook::Shape(bob->GetTransform(), "Rotor", "Square", {0, 0.62f}, {0.9f, 0.08f}, Palette::Grey, "Object", 2);
    ObjectLook::Shape(bob->GetTransform(), "String", "Square", {0, 0.45f}, {0.04f, 0.3f}, Palette::Grey, "Object", 1);
    auto boom = ModeFigureParts::Child("Bomb", bob->GetTransform(), {0, 0});
    bomb->boomTrans = Ref<Transform>(boom->GetTransform());
    ObjectLook::Shape(boom->GetTransform(), "Outline", "Circle", {0, 0}, {0.66f, 0.66f}, Palette::Outline, "Object", 2);
    ObjectLook::Shape(boom->GetTransform(), "Shell", "Circle", {0, 0}, {0.58f, 0.58f}, Palette::Wall, "Object", 3);
    auto light = ObjectLook::Shape(boom->GetTransform(), "Light", "Circle", {0.1f, 0.1f}, {0.16f, 0.16f}, Palette::Red, "Object", 4);
    auto bobAnim = bob->AddComponent<engine::TweenAnimation>();
    bobAnim->SetRecipe([](GameObject& g) {
        engine::Ref<Transform> t(g.GetTransform());
        // The target is a local height, not a distance: the bob goes from 1.15 to 1.27 in 0.6
        // seconds and back again, without end.
        return engine::Tweens::DOLocalMoveY(t, kBombHeight + 0.12f, 0.6f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    });
    auto blink = light->GetGameObject()->AddComponent<engine::TweenAnimation>();
    blink->SetRecipe([light](GameObject&) {
        return engine::Tweens::DOFade(light, 0.2f, 0.25f).SetLoops(-1, engine::LoopType::Yoyo);
    });
    // The controller gets both endless animations, as they have no end of their own.
    bomb->listDoAnim = {bobAnim, blink};
    bomb->hazard = Hazard(*go, "bomb", go->GetTransform(), {0, kBombHeight}, {0.7f, 0.7f});
    return go;
}
}  // namespace

// Returns distances, not positions: an axe at x 50 takes up 50 - 12 = 38 to 50 + 2 = 52, and a
// rocket launcher there 49 to 70. The wake constants are shared with the builders, so moving a
// strip also moves the span. An unknown kind gets the same span as flame and bomb.
RunModeHazardTemplates::Reach RunModeHazardTemplates::ReachOf(const std::string& kind) {
    if (kind == "axe") return {kAxeWake, 2};
    if (kind == "knife") return {kKnifeWake, 1};
    if (kind == "laser") return {kLaserWake, 1};
    if (kind == "laser_sweep") return {kSweepWake, 1};
    // A rocket meets the runner just after it fires; a boomerang also on its way back, and the
    // thrower on its way out and back.
    if (kind == "rocket") return {1, kLauncherWarnToFire + 8};
    if (kind == "boomerang") return {1, kLauncherWarnToFire + 30};
    if (kind == "thrower") return {kThrowerWake, 17};
    return {3, 2};  // flame, bomb
}

// Anything not listed is answered with "jump", which covers knife, flame, rocket and thrower but
// also an unknown kind, so a new overhead hazard has to be added to the list.
const char* RunModeHazardTemplates::AnswerOf(const std::string& kind) {
    if (kind == "axe" || kind == "laser" || kind == "laser_sweep" || kind == "bomb" || kind == "boomerang") return "slide";
    return "jump";
}

// Kinds are compared exactly, case included. An unknown one is logged and gives an empty
// reference, so the caller must check the result before using it.
Ref<GameObject> RunModeHazardTemplates::Build(const RunModeLevelItem& item, Transform* map) {
    const std::string& k = item.kind;
    if (k == "axe") return BuildAxe(map, item.x);
    if (k == "knife") return BuildKnife(map, item.x);
    if (k == "flame") return BuildFlame(map, item.x);
    if (k == "laser" || k == "laser_sweep") return BuildLaser(map, item.x, k == "laser_sweep");
    if (k == "rocket") return BuildLauncher(map, item.x, GameTool::ePrefabPool::RocketModeRun, "rocket", kRocketHeight);
    if (k == "boomerang") return BuildLauncher(map, item.x, GameTool::ePrefabPool::BoomerangPrefab, "boomerang", kBoomerangHeight);
    if (k == "thrower") return BuildThrower(map, item.x);
    if (k == "bomb") return BuildBomb(map, item.x);
    engine::Log::Warning("No runner hazard of the kind \"" + k + "\"");
    return {};
}

namespace {
void RegisterPooled(const char* key, std::function<void(GameObject&)> build) {
    std::string name = std::string("Pool/") + key;
    // Keeps the first registration when called again, so a repeated call changes nothing.
    if (engine::Templates::Has(name)) return;
    // The lambda keeps the key as a bare pointer and runs for each new instance, long after this
    // call, so the key must be a string literal or live as long as the template.
    engine::Templates::Register(name, [key, build](Transform* parent) {
        auto go = GameObject::Create(key, parent);
        go->AddComponent<GameTool::BasePooling>();
        build(*go);
        return go;
    });
}

// The sign stands over the firing height (where the controls of the screen's lower corners do not
// hide it), with a mark at the height itself.
void BuildWarning(GameObject& go) {
    auto* t = go.GetTransform();
    // The stem is centred at half this height, 1.1, and is 2.2 long, so it joins the mark at the
    // firing height to the sign above it.
    constexpr float up = 2.2f;
    ObjectLook::Shape(t, "Stem", "Square", {0, up / 2}, {0.06f, up}, Palette::Red.WithAlpha(0.6f), "Effect", 19);
    ObjectLook::Shape(t, "Mark", "Circle", {0, 0}, {0.3f, 0.3f}, Palette::Red, "Effect", 20);
    ObjectLook::Shape(t, "Outline", "Triangle", {0, up}, {1.0f, 0.9f}, Palette::Outline, "Effect", 20);
    auto sign = ObjectLook::Shape(t, "Sign", "Triangle", {0, up}, {0.86f, 0.76f}, Palette::Red, "Effect", 21);
    ObjectLook::Label(t, "!", {0, up - 0.05f}, 0.5f, Color::White(), 22);
    auto blink = go.AddComponent<engine::TweenAnimation>();
    // Only the red sign fades, down to 0.35 and back in 0.15 seconds each way; its outline and the
    // exclamation mark stay solid, so the warning can be read at any moment.
    blink->SetRecipe([sign](GameObject&) { return engine::Tweens::DOFade(sign, 0.35f, 0.15f).SetLoops(-1, engine::LoopType::Yoyo); });
}

void BuildRocket(GameObject& go) {
    engine::Rigidbody2DDef def;
    // Without gravity and with rotation frozen, the rocket keeps its height and stays level in
    // flight.
    def.gravityScale = 0;
    def.constraints = engine::kFreezeRotation;
    auto body = go.AddComponent<engine::Rigidbody2D>();
    body->Apply(def);
    body->SetMass(1);
    auto box = Trigger(go, {0.8f, 0.3f}, {0, 0});
    auto rocket = go.AddComponent<RocketController>();
    rocket->rigidBody = body;
    rocket->myCollider = box;
    rocket->isShakeCamIfDestroy = true;
    rocket->explosionVfxName = GameTool::ePrefabPool::BoomExplosionVFX;
    // The picture is a child, so the controller can move or turn it without moving the body and
    // its trigger.
    auto look = ModeFigureParts::Child("Look", go.GetTransform(), {0, 0});
    rocket->childTrans = Ref<Transform>(look->GetTransform());
    ObjectLook::Shape(look->GetTransform(), "Outline", "Square", {0.05f, 0}, {0.76f, 0.3f}, Palette::Outline, "Object", 5);
    ObjectLook::Shape(look->GetTransform(), "Body", "Square", {0.05f, 0}, {0.7f, 0.24f}, kSteel, "Object", 6);
    auto nose = ObjectLook::Shape(look->GetTransform(), "Nose", "Triangle", {-0.42f, 0}, {0.26f, 0.22f}, Palette::Red, "Object", 6);
    // The quarter turn points the tip to the left, the way the rocket flies; the trail is placed
    // at the other end, at x 0.45.
    nose->GetTransform()->SetLocalRotation(90);
    ObjectLook::Shape(look->GetTransform(), "Band", "Square", {0.25f, 0}, {0.08f, 0.24f}, Palette::Red, "Object", 7);
    GameTool::EffectParticles::World(look->GetTransform(), "Trail",
                                     GameTool::EffectParticles::Shower(kFire, 40, 0.1f, 0.6f, 0.14f), {0.45f, 0}, "Effect", 4)
        ->Play();
    Hazard(go, "rocket", go.GetTransform(), {0, 0}, {0.8f, 0.32f});
}

void BuildBoomerang(GameObject& go) {
    engine::Rigidbody2DDef def;
    // A kinematic body is not pushed by forces or contacts, so its path comes from code alone.
    def.bodyType = engine::RigidbodyType2D::Kinematic;
    def.gravityScale = 0;
    go.AddComponent<engine::Rigidbody2D>()->Apply(def);
    auto boomerang = go.AddComponent<BoomerangController>();
    auto spin = ModeFigureParts::Child("Spin", go.GetTransform(), {0, 0});
    boomerang->childTrans = Ref<Transform>(spin->GetTransform());
    // Two arms set 120 degrees apart make the bent shape. Each is shifted 0.2 outwards from the
    // hub, so they turn about the bend.
    for (float angle : {0.f, 120.f}) {
        auto arm = ModeFigureParts::Child("Arm", spin->GetTransform(), {0, 0});
        arm->GetTransform()->SetLocalRotation(angle);
        ObjectLook::Shape(arm->GetTransform(), "Outline", "Square", {0.2f, 0}, {0.5f, 0.18f}, Palette::Outline, "Object", 5);
        ObjectLook::Shape(arm->GetTransform(), "Wood", "Square", {0.2f, 0}, {0.44f, 0.12f}, Palette::Gold, "Object", 6);
    }
    // The trigger is on the root and not on the spinning child, so its 0.8 by 0.4 area stays level
    // whatever the angle of the arms.
    Killer(go, {0.8f, 0.4f}, {0, 0}, RunModeDeadType::Knife, nullptr);
    Hazard(go, "boomerang", go.GetTransform(), {0, 0}, {0.8f, 0.4f});
}
}  // namespace

// Must run before a launcher needs its item, because Build only stores which pool item to fire and
// creates nothing under these names.
void RunModeHazardTemplates::RegisterTemplates() {
    RegisterPooled("WarningPrefab", BuildWarning);
    RegisterPooled("RocketModeRun", BuildRocket);
    RegisterPooled("BoomerangPrefab", BuildBoomerang);
}

}  // namespace Modes
