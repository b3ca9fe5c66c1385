#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/UiNode.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace GameTool {

// The ads progress bar of the shops: "current/needed" over a horizontal fill.
class ShopProgressBar {
public:
    engine::Ref<engine::GameObject> progressObject;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressValueFillImage;

    // Builds the bar (width x 90, an ad mark on its left) under `parent`.
    void Build(engine::UiNode parent, float width, engine::Vector2 at);
    // Hidden when not active; else shown with the text and the fill (full when needed <= 0).
    void UpdateProgress(bool active, float currentValue, float maxValue);
    bool Shown() const;
};

}  // namespace GameTool
