#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/UiEvent.h"

namespace GameTool {

// Fires OnPress the moment a pointer goes down on its element (a button waits for the release).
class PressHandler : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    using ButtonPressEvent = engine::UiEvent<>;
    ButtonPressEvent OnPress;

    void OnPointerDown(engine::PointerEventData&) override { OnPress.Invoke(); }
};

}  // namespace GameTool
