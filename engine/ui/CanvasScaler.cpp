/*
 * Works out how many picture pixels one canvas unit covers, either as a fixed factor or from the
 * picture and reference sizes. The setters keep the inputs finite and in range, which the division
 * and logarithms in ScaleFactorFor rely on. Each accepted change then refits the canvas on the
 * same object, so its size follows at once.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

CanvasScaler::CanvasScaler() { UiSystem::Install(); }

void CanvasScaler::Awake() { Refit(); }

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Refit();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // The negated comparisons also catch NaN, which fails every comparison; infinity passes them
    // and needs the finite test.
    if (!(resolution.x > 0) || !(resolution.y > 0) || !std::isfinite(resolution.x) || !std::isfinite(resolution.y)) {
        Log::Warning("CanvasScaler: reference resolution " + std::to_string(resolution.x) + " x " +
                     std::to_string(resolution.y) + " ignored");
        return;
    }
    reference_ = resolution;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::isfinite(match) ? Mathf::Clamp01(match) : 0.f;
    Refit();
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    if (!(factor > 0) || !std::isfinite(factor)) {
        Log::Warning("CanvasScaler: scale factor " + std::to_string(factor) + " ignored");
        return;
    }
    constantFactor_ = factor;
    Refit();
}

float CanvasScaler::ScaleFactorFor(float pictureWidth, float pictureHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantFactor_;
    if (!(pictureWidth > 0) || !(pictureHeight > 0)) return 1;
    // Blending the logarithms keeps the two axes symmetric: at 0.5 a picture twice as wide and
    // half as high as the reference keeps scale 1.
    float logWidth = std::log2(pictureWidth / reference_.x);
    float logHeight = std::log2(pictureHeight / reference_.y);
    // With a 1080 x 1920 reference, a 2160 x 1920 picture gives logarithms 1 and 0: match 0 yields
    // 2, match 1 yields 1, and 0.5 yields about 1.41.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

float CanvasScaler::ScaleFactor() const { return ScaleFactorFor(float(Screen::Width()), float(Screen::Height())); }

void CanvasScaler::Refit() {
    GameObject* go = GetGameObject();
    if (auto canvas = go ? go->GetComponent<Canvas>() : Ref<Canvas>()) canvas->FitToPicture();
}

}  // namespace engine
