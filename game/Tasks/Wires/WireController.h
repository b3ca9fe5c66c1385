#pragma once
#include "Tasks/Wires/LineControl.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Tasks {

// A wire end of the Wiring task (free ends have index 0; sockets carry one too). While a press
// that began on a free end is held, the end follows the pointer; within 0.2 world units of the
// end of another object under a parent of the same name it plugs in there at once. Let go
// elsewhere, it springs back to its rest point.
class WireController : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float kReach = 0.2f * 1920.f / 13.f;

    int index = 0;
    engine::Ref<LineControl> lir;
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<engine::Transform> startPointWire;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> lightOn, wireIn;
    engine::Vector3 newPos;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // The end follows the pointer at that world point (one frame of the held press).
    void DragTo(engine::Vector3 world);
    void UpdateLine(engine::Vector3 world);
    void Done();
    bool IsDone() const { return done_; }

protected:
    void Start() override;
    void Update() override;
    // A popup hidden during a drag (a lost night) drops the wire: it is back at rest when shown.
    void OnDisable() override;

private:
    bool pressed_ = false;
    bool done_ = false;
};

}  // namespace Tasks
