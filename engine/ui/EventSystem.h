#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns the one active pointer into UI events, once a frame in the Input phase after the input
// latch. The hit is the top-most raycast-target graphic under the pointer (GraphicRaycaster).
// Handlers are the interfaces IPointerDownHandler, IPointerUpHandler, IPointerClickHandler,
// IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler,
// IPointerEnterHandler and IPointerExitHandler, implemented by components; an event goes to every
// active, enabled component implementing it on the first object up the hierarchy from the hit
// that has one.
//
// - Press: the down handler gets OnPointerDown and becomes the pressed object (without one, the
//   click handler becomes it); the drag handler above the hit is remembered and gets
//   OnInitializePotentialDrag.
// - While held, once the pointer has moved DragThreshold() reference units from the press point
//   (at once when a potential-drag handler cleared useDragThreshold): OnBeginDrag, then OnDrag on
//   every frame it moves. When the drag begins on a handler other than the pressed object, the
//   pressed object gets OnPointerUp at once and can no longer be clicked (a button in a scroll
//   view does not fire when the view is dragged).
// - Release: the pressed object gets OnPointerUp; it gets OnPointerClick when the click handler
//   above the release hit is that same object; a drag gets OnEndDrag.
// - Enter and exit follow the hit whenever the pointer moves, presses or releases.
class EventSystem {
public:
    static constexpr int kInputOrder = -50;            // after Input::kLatchOrder
    static constexpr float kDefaultDragThreshold = 10;  // reference canvas units

    // One frame of events (the Input-phase system).
    static void Process();
    // Forgets the pointer's press, drag and hover (engine reset).
    static void Clear();

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static float DragThreshold();
    static void SetDragThreshold(float units);

    // The state of the pointer as the last events saw it.
    static PointerEventData& CurrentPointer();
    // Whether a raycast-target graphic is under the pointer now.
    static bool IsPointerOverUI();
    // The top-most UI object under a point in reference canvas units (null when none).
    static GameObject* RaycastAt(Vector2 reference);

    // Sends OnPointerUp with the current pointer data to the handlers on `target` itself, as a
    // lifted finger would (a joystick releasing its stick). The press itself is not ended.
    static void SendPointerUp(GameObject* target);

    // The first object from `start` up the hierarchy with an active, enabled handler of kind H.
    template <class H>
    static GameObject* FindHandler(GameObject* start);
    // Calls `call(handler)` on every active, enabled handler of kind H on `target` (each guarded:
    // a throw is logged). False when there was none.
    template <class H, class F>
    static bool Execute(GameObject* target, const char* hook, F&& call);

private:
    static void Press(PointerEventData& e, GameObject* hit);
    static void Drag(PointerEventData& e, bool moved);
    static void Release(PointerEventData& e, GameObject* hit);
    static void Hover(PointerEventData& e, GameObject* hit);
};

template <class H>
GameObject* EventSystem::FindHandler(GameObject* start) {
    for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject* go = t->GetGameObject();
        for (auto& c : go->Components())
            if (dynamic_cast<H*>(c.get()) && c->IsAlive() && c->IsActiveAndEnabled()) return go;
    }
    return nullptr;
}

template <class H, class F>
bool EventSystem::Execute(GameObject* target, const char* hook, F&& call) {
    if (!target) return false;
    std::vector<Ref<Component>> components;
    for (auto& c : target->Components())
        if (dynamic_cast<H*>(c.get())) components.emplace_back(c.get());
    bool any = false;
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        any = true;
        Lifecycle::Guard(c, hook, [&] { call(*dynamic_cast<H*>(c)); });
    }
    return any;
}

}  // namespace engine
