#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace GameTool {

// The press effect of a button: the object shrinks to endScale in 0.05 s on press (with the
// click sound) and grows back to startScale in 0.1 s on release, in real time. Switched off, it
// leaves presses alone.
class ButtonScaler : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 endScale{0.9f, 0.9f, 1};
    bool useAudio = true;
    bool useScaleEffect = true;
    int presses = 0;  // presses that played the effect (tests)

    void OnPointerDown(engine::PointerEventData&) override { Press(); }
    void OnPointerUp(engine::PointerEventData&) override { Release(); }
    void Press();
    void Release();

protected:
    void OnDisable() override;
};

}  // namespace GameTool
