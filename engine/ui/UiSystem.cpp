/*
 * Connects event handling, canvas drawing, reset clean-up and animated properties to the engine's
 * frame, through registrations made on the first Install call.
 */
#include "engine/ui/UiSystem.h"

#include "engine/anim/AnimationBindings.h"
#include "engine/core/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
void RegisterBindings() {
    // Float properties are registered with a setter alone, colours with a getter and a setter.
    AnimationBindings::RegisterFloat<CanvasGroup>("alpha", [](CanvasGroup& g, float v) { g.SetAlpha(v); });
    AnimationBindings::RegisterFloat<Image>("fillAmount", [](Image& i, float v) { i.SetFillAmount(v); });
    AnimationBindings::RegisterColor<Image>("color", &Image::GetColor, &Image::SetColor);
    AnimationBindings::RegisterColor<Text>("color", &Text::GetColor, &Text::SetColor);
    AnimationBindings::RegisterColor<RawImage>("color", &RawImage::GetColor, &RawImage::SetColor);
}
}  // namespace

void UiSystem::Install() {
    // A function-local static is initialised once, so later calls register nothing again and
    // Install can be called from many places.
    static const bool installed = [] {
        Application::AddSystem(FramePhase::Input, [] { EventSystem::Process(); }, EventSystem::kInputOrder);
        Application::AddSystem(FramePhase::Draw, [] { DrawOverlay(); }, RenderSystem::kOverlayOrder);
        Application::AddResetHook([] { EventSystem::Clear(); });
        RegisterBindings();
        return true;
    }();
    (void)installed;
}

void UiSystem::DrawOverlay() {
    // Without a current renderer the overlay is skipped for that frame, while input processing is
    // unaffected.
    if (Renderer* r = RenderSystem::Current()) CanvasDrawer::DrawAll(*r);
}

}  // namespace engine
