#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

// Sets the scale factor of the canvas on the same object from the size of the picture.
// ScaleWithScreenSize (the default) fits the reference resolution: the factor is the geometric
// blend of width / reference width and height / reference height, weighted by the match
// (0 follows the width, 1 the height, 0.5 both alike). ConstantPixelSize uses a fixed factor.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
    static constexpr float kReferencePixelsPerUnit = 100;

    CanvasScaler();

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution);  // non-positive sizes are ignored (logged)
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1
    float ConstantScaleFactor() const { return constantFactor_; }
    void SetConstantScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return kReferencePixelsPerUnit; }

    // The factor for a picture of that size in pixels.
    float ScaleFactorFor(float pictureWidth, float pictureHeight) const;
    // The factor for the current picture (Screen).
    float ScaleFactor() const;

protected:
    void Awake() override;

private:
    void Refit();

    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{kReferenceWidth, kReferenceHeight};
    float match_ = 0;
    float constantFactor_ = 1;
};

}  // namespace engine
