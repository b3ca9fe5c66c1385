/*
 * Moves a free wire end with the pointer and plugs it into its socket. Update() turns the held
 * pointer into a world point for DragTo(), which moves the end and then looks through
 * WireManager's list for a match. A match runs Done() and raises the manager's count; a release or
 * a hidden popup without one sends the end back to startPointWire.
 */
#include "Tasks/Wires/WireController.h"

#include "Tasks/Frame/TaskRects.h"
#include "Tasks/Wires/WireManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tasks {

using namespace engine;

void WireController::Start() {
    if (lir != nullptr) lir->SetUpLine(points);
}

void WireController::OnPointerDown(PointerEventData&) { pressed_ = true; }

void WireController::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    if (done_) return;
    if (startPointWire != nullptr) UpdateLine(startPointWire->Position());
}

void WireController::OnDisable() {
    if (!pressed_) return;
    pressed_ = false;
    if (!done_ && startPointWire != nullptr) UpdateLine(startPointWire->Position());
}

void WireController::Update() {
    if (!pressed_ || done_ || index != 0 || rectTransform == nullptr) return;
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rectTransform,
                                                                  EventSystem::CurrentPointer().screenPosition, world))
        return;
    DragTo({world.x, world.y, 0});
}

void WireController::DragTo(Vector3 world) {
    // Sockets carry index 1, so they never move, even when pressed.
    if (done_ || index != 0) return;
    newPos = world;
    UpdateLine(world);
    auto manager = WireManager::Instance();
    Transform* parent = GetTransform()->Parent();
    if (manager == nullptr || parent == nullptr) return;
    for (auto& end : manager->ends) {
        // The list holds this end too, which would otherwise match itself at once.
        if (end == nullptr || end.Get() == GetTransform() || !end->GetGameObject()->ActiveInHierarchy()) continue;
        Transform* other = end->Parent();
        // The parent's name is the wire's colour key; kReach is 0.2 * 1920 / 13, about 29.5 units.
        if (other == nullptr || other->Name() != parent->Name() || !Rects::TouchesCircle(*end, world, kReach)) continue;
        // Plugged in: one connection, counted once.
        UpdateLine(end->Position());
        // Done() asks for this component's destruction, so only the local manager is used
        // afterwards.
        Done();
        manager->AddCompeleteWire();
        manager->CheckTask();
        return;
    }
}

void WireController::UpdateLine(Vector3 world) {
    GetTransform()->SetPosition(world);
    if (rectTransform != nullptr) {
        Vector3 local = rectTransform->LocalPosition();
        // A zero local z keeps the end in its parent's plane whatever depth the world point had.
        rectTransform->SetLocalPosition({local.x, local.y, 0});
    }
    if (lir != nullptr) lir->Refresh();
}

void WireController::Done() {
    if (done_) return;
    done_ = true;
    // With the press cleared, OnDisable() returns early and leaves the end on its socket.
    pressed_ = false;
    if (lightOn != nullptr) lightOn->SetActive(true);
    if (wireIn != nullptr) wireIn->SetActive(false);
    Object::Destroy(this);
}

}  // namespace Tasks
