/*
 * Builds a machine out of child objects and counts the hits it takes until it is done. Create sets
 * the hit count and the look, then UpdateProcess handles one hit at a time: it lowers
 * numberActive, reports to the HUD, the win check and the tutorial, and ends in ShowDone when the
 * count reaches zero. The waypoint arrow runs beside this: visibility changes and the Lose and
 * Victory events lead to ObjectiveArrow, which decides by night state and countdown. numberActive
 * is the shared state that both paths read.
 */
#include "Night/Objects/MachineController.h"

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcher.h"
#include "Night/GameController.h"
#include "Night/TutorialLink.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Objects/ObjectLook.h"
#include "Night/Objects/ObjectiveArrow.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"

namespace Night {
using GameTool::EventID;
namespace {
constexpr float kLeverFloor = -1.55f;
// The handle starts at local y -0.55, so about five steps of 0.2 bring it down to the floor at
// -1.55.
constexpr float kLeverStep = 0.2f;
}  // namespace

engine::Ref<MachineController> MachineController::Create(engine::Transform* parent, engine::Vector2 at, int hitsNeeded) {
    using namespace engine;
    auto go = GameObject::Create("Machine", parent);
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto machine = go->AddComponent<MachineController>();
    machine->numberActive = hitsNeeded;
    Transform* t = go->GetTransform();
    ObjectLook::Shape(t, "Outline", "Square", {0, 0}, {1.6f, 1.8f}, ObjectLook::Outline(), "Object", 1);
    // The order of these pushes matters: index 0 is the body and index 1 the lamp, and color_done
    // and spr_done are matched to them by index. The outline is left out, so it keeps its colour
    // when the machine is done.
    machine->spr_original.push_back(ObjectLook::Shape(t, "Body", "Square", {0, 0}, {1.45f, 1.65f}, ObjectLook::Vent(), "Object", 2));
    machine->spr_original.push_back(ObjectLook::Shape(t, "Lamp", "Circle", {-0.35f, 0.5f}, {0.35f, 0.35f}, ObjectLook::Blood(), "Object", 3));
    machine->color_done = {ObjectLook::Vent(), ObjectLook::Delivery()};
    // ShowDone stops at the shorter of spr_original and spr_done, so each renderer needs an entry
    // here for its done colour to be applied too.
    machine->spr_done = {"", ""};
    auto lever = GameObject::Create("Lever", t);
    lever->GetTransform()->SetLocalPosition({0.4f, -0.55f, 0});
    ObjectLook::Shape(lever->GetTransform(), "Handle", "Square", {0, 0}, {0.18f, 0.5f}, ObjectLook::Busy(), "Object", 4);
    machine->control = lever;
    auto smoke = GameObject::Create("Smoke", t);
    ObjectLook::Shape(smoke->GetTransform(), "Puff", "Circle", {0, 1.1f}, {0.8f, 0.6f}, Color(0.8f, 0.8f, 0.85f, 0.6f), "Object", 5);
    smoke->SetActive(false);
    machine->smoke = smoke;
    auto electric = GameObject::Create("Electric", t);
    ObjectLook::Shape(electric->GetTransform(), "Spark", "Ring", {0, 0}, {2.2f, 2.2f}, ObjectLook::Diamond(), "Object", 5);
    electric->SetActive(false);
    machine->electric = electric;
    auto box = GameObject::Create("MachineBox", t);
    // The tag and the trigger sit on this child, not on the root, so a collision lookup finds
    // "MachineBox" and has to go up to the parent for the controller.
    box->SetTag("Machine");
    auto collider = box->AddComponent<BoxCollider2D>();
    collider->SetSize({1.6f, 1.8f});
    collider->SetIsTrigger(true);
    machine->myBox = collider;
    auto self = go->AddComponent<SpriteRenderer>();
    self->SetSprite("Circle");
    // Alpha 0 keeps the root's own renderer from drawing; the visible look comes from the child
    // shapes.
    self->SetColor(Color(0, 0, 0, 0));
    self->SetSortingLayerName("Object");
    machine->waypoint = ObjectLook::Waypoint(t, ObjectLook::Vent());
    return machine;
}

void MachineController::Start() {
    if (spr_done.size() < spr_original.size())
        engine::Log::Error("MachineController: " + GetGameObject()->Name() + " has " + std::to_string(spr_done.size()) +
                           " done sprites for " + std::to_string(spr_original.size()) +
                           " pictures; the pictures without one keep their look when it is done");
    // Both endings run the same handler, and ObjectiveArrow::Apply hides the arrow once the night
    // counts as won or lost.
    GameTool::EventDispatcher::RegisterListener(EventID::Lose, GameTool::EventCallback::Bind(this, &MachineController::CheckPointMachine));
    GameTool::EventDispatcher::RegisterListener(EventID::Victory, GameTool::EventCallback::Bind(this, &MachineController::CheckPointMachine));
    listening_ = true;
}

void MachineController::OnDestroy() {
    // A machine destroyed before Start has registered nothing, so there is nothing to remove.
    if (!listening_) return;
    GameTool::EventDispatcher::RemoveListener(EventID::Lose, GameTool::EventCallback::Bind(this, &MachineController::CheckPointMachine));
    GameTool::EventDispatcher::RemoveListener(EventID::Victory, GameTool::EventCallback::Bind(this, &MachineController::CheckPointMachine));
}

void MachineController::UpdateProcess() {
    ++hits;
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::CollectItem);
    // A finished machine still counts the hit and plays the sound, but stops here, so it adds
    // nothing more to the target and ShowDone is not repeated.
    if (numberActive <= 0) return;
    numberActive -= 1;
    if (GameController::IsInstanceValid()) {
        if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->SetItemDisplayIngame(1, GameController::NightTarget());
        GameController::Instance()->CheckWin(1, 1);
        if (GamePlayMenu::IsInstanceValid() && GameController::Instance()->typeCharacter == GameTool::TypeCharacter::Crewling)
            for (auto& row : GamePlayMenu::Instance()->taskSlotlist)
                if (row != nullptr && row->processMachineTotal > 0) row->UpdateTaskMachine();
    }
    TutorialLink::Get().TouchMachine();
    if (smoke != nullptr) {
        smoke->SetActive(true);
        // The callback holds its own reference to the smoke object, so it does not reach through
        // this controller half a second later.
        engine::Ref<engine::GameObject> puff = smoke;
        Invoke("SmokeOff", 0.5f, [puff] {
            if (puff != nullptr) puff->SetActive(false);
        });
    }
    if (control != nullptr) {
        engine::Ref<engine::Transform> lever(control->GetTransform());
        // The step is taken from the lever's present height, and at or below the floor the lever
        // stays put while hits go on counting.
        float y = lever->LocalPosition().y;
        if (y > kLeverFloor) engine::Tweens::DOLocalMoveY(lever, y - kLeverStep, 0.2f);
    }
    // With three hits needed, the first two leave numberActive at 2 and 1, and the third brings it
    // to 0 and finishes the machine in the same call.
    if (numberActive <= 0) ShowDone();
}

void MachineController::ShowDone() {
    ObjectiveArrow::Show(waypoint, false);
    if (electric != nullptr) electric->SetActive(true);
    if (myBox != nullptr) myBox->SetEnabled(false);
    for (size_t i = 0; i < spr_original.size() && i < spr_done.size(); ++i) {
        if (spr_original[i] == nullptr) continue;
        // A sprite is swapped only for a name the library has; otherwise the renderer keeps its
        // picture and can still take the done colour below.
        if (!spr_done[i].empty() && engine::SpriteLibrary::Has(spr_done[i])) spr_original[i]->SetSprite(spr_done[i]);
        if (i < color_done.size()) spr_original[i]->SetColor(color_done[i]);
    }
}

void MachineController::CheckPointMachine() {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // Passing false for a done machine blocks showing only; an arrow already visible can still be
    // hidden by the rule.
    ObjectiveArrow::Apply(waypoint, numberActive > 0);
}

void MachineController::ActiveWayPoint(bool value) {
    // Hiding is allowed at any time, showing only while hits are still needed.
    if (!value || numberActive > 0) ObjectiveArrow::Show(waypoint, value);
}

void MachineController::OnBecameInvisible() {
    // NightRunning comes first, so the rules are read only when a night controller exists and the
    // night is undecided.
    if (ObjectiveArrow::NightRunning() && GameController::Rules().machineArrowsOffScreen) CheckPointMachine();
}

void MachineController::OnBecameVisible() {
    if (ObjectiveArrow::NightRunning() && ObjectiveArrow::Shown(waypoint)) ObjectiveArrow::Show(waypoint, false);
}

}  // namespace Night
