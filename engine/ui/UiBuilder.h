#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiAnchors.h"
#include "engine/ui/UiNode.h"

// Building widget trees in code, in canvas units of the 1080 x 1920 reference. Every function
// makes a named UI object under `parent` (null: the root of the scene being built) and returns
// it as a node for further layout. Sprites are names in content/sprites.json; a sprite with
// slice borders is drawn sliced. Listeners passed with an owner stop when the owner is destroyed.
namespace engine::ui {

// A root canvas with a scaler fitting the 1080 x 1920 reference (match 0: follows the width).
UiNode MakeCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr);
// An empty rectangle stretched over its parent (layers, containers).
UiNode Group(Transform* parent, const std::string& name);
// An image of that size at the anchors (a plain rectangle without a sprite).
UiNode Panel(Transform* parent, const std::string& name, UiAnchors anchors, Vector2 size,
             const std::string& sprite = "", Color color = Color::White());
// A full-screen image that swallows touches (a popup's click blocker); invisible when clear.
UiNode Blocker(Transform* parent, const std::string& name, Color color = Color::Clear());
// The smallest size a label shrinks to, in canvas units (28 at the reference stays readable).
inline constexpr int kMinLabelSize = 28;

// A label stretched over its parent; it does not take touches. It wraps at its width and, when
// the text still does not fit, shrinks down to kMinLabelSize (or its own size when smaller);
// below that it is clipped to its box.
UiNode Label(Transform* parent, const std::string& name, const std::string& text, int fontSize,
             Color color = Color::White(), TextAnchor alignment = TextAnchor::MiddleCenter);
// A button (image and Button, 400 x 140 at the centre) with a stretched child label "Text"
// (none when the text is empty).
UiNode MakeButton(Transform* parent, const std::string& name, const std::string& text, const std::string& sprite,
                  std::function<void()> onClick = nullptr, const Ref<Object>& owner = {});
// A toggle (120 x 120): a "Background" image and a "Checkmark" image shown while on.
UiNode MakeToggle(Transform* parent, const std::string& name, bool isOn,
                  std::function<void(bool)> onValueChanged = nullptr, const Ref<Object>& owner = {});
// A horizontal slider (600 x 60): "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
UiNode MakeSlider(Transform* parent, const std::string& name, float minValue, float maxValue, float value,
                  std::function<void(float)> onValueChanged = nullptr, const Ref<Object>& owner = {});
// A scroll view (800 x 1000): a "Viewport" clipping its "Content" (stretched across the free
// axes, top-anchored), scrolling along the axes asked for.
UiNode MakeScrollView(Transform* parent, const std::string& name, bool horizontal, bool vertical);
// A text field (700 x 120): a "Text" label and a "Placeholder" label.
UiNode MakeInputField(Transform* parent, const std::string& name, const std::string& placeholder, int fontSize = 48);

}  // namespace engine::ui
