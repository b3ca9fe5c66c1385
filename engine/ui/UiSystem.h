#pragma once

namespace engine {

// Hooks the UI into the frame, once per process, the first time a UI component is made: the
// event system as an Input-phase system (after the input latch), the canvases as a Draw-phase
// overlay (RenderSystem::kOverlayOrder, through RenderSystem::Current() when drawing is
// installed), the UI's animation properties ("CanvasGroup.alpha", "Image.color.*",
// "Text.color.*", "RawImage.color.*", "Image.fillAmount") and the clean-up on Application::Reset.
class UiSystem {
public:
    static void Install();
    // Draws every canvas through the current backend (the overlay system's work).
    static void DrawOverlay();
};

}  // namespace engine
