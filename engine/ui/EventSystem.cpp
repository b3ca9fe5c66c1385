/*
 * Turns the latched pointer input into handler calls. Process raycasts once per active frame and
 * passes that hit to Press, Hover, Drag and Release, in that order, so a press and release in the
 * same frame still form a full sequence. The steps share one PointerEventData that lives between
 * frames: Press records the pressed and drag targets, Drag may give up the press, and Release
 * clears both. Handlers receive that same object by reference, so a flag they change steers the
 * later steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
constexpr float kDoubleClickTime = 0.3f;

struct State {
    PointerEventData pointer;
    bool enabled = true;
    float dragThreshold = EventSystem::kDefaultDragThreshold;
};

State& S() {
    static State s;
    return s;
}

// The object and its ancestors, the object first.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> chain;
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent()) chain.push_back(t->GetGameObject());
    return chain;
}
}  // namespace

bool EventSystem::Enabled() { return S().enabled; }
void EventSystem::SetEnabled(bool enabled) { S().enabled = enabled; }
float EventSystem::DragThreshold() { return S().dragThreshold; }
void EventSystem::SetDragThreshold(float units) { S().dragThreshold = std::isfinite(units) ? std::max(0.f, units) : kDefaultDragThreshold; }
PointerEventData& EventSystem::CurrentPointer() { return S().pointer; }

void EventSystem::Clear() {
    // The threshold outlives the reset; everything else returns to its default, which also
    // switches events back on.
    float threshold = S().dragThreshold;
    S() = State();
    S().dragThreshold = threshold;
}

GameObject* EventSystem::RaycastAt(Vector2 reference) {
    return GraphicRaycaster::RaycastTop(RectTransformUtility::ReferenceToScreen(reference)).gameObject;
}

bool EventSystem::IsPointerOverUI() { return RaycastAt(Input::GetPointerCanvasPosition()) != nullptr; }

void EventSystem::Process() {
    auto& s = S();
    if (!s.enabled) return;
    bool down = Input::GetPointerDown(), held = Input::GetPointer(), up = Input::GetPointerUp();
    Vector2 delta = Input::GetPointerCanvasDelta();
    bool moved = delta.SqrMagnitude() > 0;
    // A still pointer with no button activity does no raycast, so UI that moves beneath it gets no
    // enter or exit until the next input.
    if (!down && !held && !up && !moved) return;
    PointerEventData& e = s.pointer;
    e.pointerId = Input::GetPointerId();
    e.position = Input::GetPointerCanvasPosition();
    e.delta = delta;
    e.screenPosition = RectTransformUtility::ReferenceToScreen(e.position);
    GameObject* hit = RaycastAt(e.position);
    e.pointerCurrentRaycast = Ref<GameObject>(hit);
    if (down) Press(e, hit);
    Hover(e, hit);
    // Also runs on the release frame, so the last movement reaches the drag handler before Release
    // ends the drag.
    if (held || up) Drag(e, moved);
    if (up) Release(e, hit);
}

void EventSystem::Press(PointerEventData& e, GameObject* hit) {
    e.pressPosition = e.position;
    e.eligibleForClick = true;
    e.dragging = false;
    e.useDragThreshold = true;
    e.rawPointerPress = Ref<GameObject>(hit);
    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    if (pressed) {
        e.pointerPress = Ref<GameObject>(pressed);
        Execute<IPointerDownHandler>(pressed, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    } else {
        // Lets an object with a click handler but no down handler take the press. The result is
        // null when neither exists above the hit.
        e.pointerPress = Ref<GameObject>(FindHandler<IPointerClickHandler>(hit));
    }
    // Searched apart from the pressed object, so a button can hold the press while a scroll view
    // above it holds the drag. Only IDragHandler is looked for; the other drag events go to this
    // same object.
    e.pointerDrag = Ref<GameObject>(FindHandler<IDragHandler>(hit));
    Execute<IInitializePotentialDragHandler>(e.pointerDrag.Get(), "OnInitializePotentialDrag",
                                             [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Drag(PointerEventData& e, bool moved) {
    GameObject* drag = e.pointerDrag.Get();
    if (!drag || !moved) return;
    if (!e.dragging) {
        float threshold = S().dragThreshold;
        // Measures the distance from the press point, not this frame's step, and compares squares.
        // With a threshold of 10, an offset of (6, 7) gives 85 and waits, while (6, 8) gives 100
        // and starts the drag.
        if (e.useDragThreshold && (e.position - e.pressPosition).SqrMagnitude() < threshold * threshold) return;
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // Set after the call, so OnBeginDrag still sees false. OnDrag follows in the same frame.
        e.dragging = true;
    }
    // Resetting pointerPress makes this happen once per drag and keeps Release from sending a
    // second OnPointerUp. When the pressed object is also the drag target, it keeps its press and
    // can still be clicked.
    if (GameObject* pressed = e.pointerPress.Get(); pressed && pressed != drag) {
        Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    Execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerEventData& e, GameObject* hit) {
    GameObject* pressed = e.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The nearest click handler above the release hit must be the pressed object itself. If a
    // child took the press with a down handler and only its parent handles clicks, no click is
    // sent.
    if (pressed && e.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed) {
        float now = float(Time::UnscaledNow());
        // Clicks at 5.0 and 5.2 seconds count 1 and 2; another at 5.6 comes 0.4 after the last and
        // starts again at 1.
        e.clickCount = now - e.clickTime < kDoubleClickTime ? e.clickCount + 1 : 1;
        e.clickTime = now;
        Execute<IPointerClickHandler>(pressed, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    // Depends on dragging, not on the pressed object, which Drag may have cleared already.
    if (e.dragging)
        Execute<IEndDragHandler>(e.pointerDrag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.eligibleForClick = false;
    e.dragging = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    e.pointerDrag.Reset();
}

void EventSystem::Hover(PointerEventData& e, GameObject* hit) {
    GameObject* previous = e.pointerEnter.Get();
    if (previous == hit) return;
    // Both chains are taken before any handler runs, so a handler that reparents objects does not
    // change who gets the events.
    auto left = Chain(previous), entered = Chain(hit);
    // Objects in both chains (the common ancestors) keep the pointer.
    auto shared = [](const std::vector<GameObject*>& chain, GameObject* go) {
        return std::find(chain.begin(), chain.end(), go) != chain.end();
    };
    e.pointerEnter = Ref<GameObject>(hit);
    for (GameObject* go : left) {
        // Ancestors of a shared object are shared too, so the loop can stop here. Moving from one
        // button to its sibling sends exit to the first and enter to the second, and nothing to
        // their parent.
        if (shared(entered, go)) break;
        Execute<IPointerExitHandler>(go, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    for (GameObject* go : entered) {
        if (shared(left, go)) break;
        Execute<IPointerEnterHandler>(go, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
}

// Leaves pointerPress as it is, so a pressed target gets OnPointerUp again at the real release.
void EventSystem::SendPointerUp(GameObject* target) {
    PointerEventData& e = S().pointer;
    Execute<IPointerUpHandler>(target, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
}

}  // namespace engine
