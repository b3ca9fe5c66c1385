/*
 * Composes widgets from nested UI objects. An object is made under its parent, given anchors and
 * then a size, and fitted with an image or a label; the composite builders add the controlling
 * component to the root and hand it the children it drives. Starting values are set before the
 * caller's listener is attached. No state is kept between calls: the result lives in the object
 * tree, and the returned node is a handle to its root.
 */
#include "engine/ui/UiBuilder.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {
UiNode Make(Transform* parent, const std::string& name) { return UiNode(GameObject::CreateUI(name, parent)); }

Ref<Image> AddImage(const UiNode& node, const std::string& sprite, Color color) {
    auto image = node.Add<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // The sprite is looked up here only to read its borders. One that is not found, or has no
    // borders, leaves the image at its default type.
    if (auto s = SpriteLibrary::Find(sprite); s && !s->Border().IsZero()) image->SetType(Image::Type::Sliced);
    return image;
}

Ref<Text> AddText(const UiNode& node, const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    auto label = node.Add<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Labels often lie over a widget's image, as in MakeButton; as a raycast target the label
    // would take the touch meant for what is under it.
    label->SetRaycastTarget(false);
    label->SetBestFit(true);
    // Taking the smaller of the two keeps the range from turning upside down: size 56 may shrink
    // to 28, while size 20 gives 20 to 20 and does not shrink.
    label->SetBestFitSizes(std::min(kMinLabelSize, fontSize), fontSize);
    return label;
}
}  // namespace

UiNode MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    UiNode node = Make(parent, name);
    auto canvas = node.Add<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    node.Add<CanvasScaler>();
    canvas->FitToPicture();
    return node;
}

UiNode Group(Transform* parent, const std::string& name) { return Make(parent, name).Stretch(); }

UiNode Panel(Transform* parent, const std::string& name, UiAnchors anchors, Vector2 size, const std::string& sprite,
             Color color) {
    // The anchors come first because they decide what the size means: on a stretched axis it is
    // added to the parent's extent, so a negative value makes the panel smaller than its parent.
    UiNode node = Make(parent, name).Anchor(anchors).Size(size);
    AddImage(node, sprite, color);
    return node;
}

UiNode Blocker(Transform* parent, const std::string& name, Color color) {
    UiNode node = Make(parent, name).Stretch();
    AddImage(node, "", color);
    return node;
}

UiNode Label(Transform* parent, const std::string& name, const std::string& text, int fontSize, Color color,
             TextAnchor alignment) {
    UiNode node = Make(parent, name).Stretch();
    AddText(node, text, fontSize, color, alignment);
    return node;
}

UiNode MakeButton(Transform* parent, const std::string& name, const std::string& text, const std::string& sprite,
                  std::function<void()> onClick, const Ref<Object>& owner) {
    UiNode node = Panel(parent, name, UiAnchors::Center(), {400, 140}, sprite);
    auto button = node.Add<Button>();
    if (onClick) button->onClick.AddListener(std::move(onClick), owner);
    // With an empty text there is no child at all, so a later Find("Text") on the button gives an
    // empty node.
    if (!text.empty()) Label(node, "Text", text, 56, Color::FromBytes(40, 40, 48));
    return node;
}

UiNode MakeToggle(Transform* parent, const std::string& name, bool isOn, std::function<void(bool)> onValueChanged,
                  const Ref<Object>& owner) {
    UiNode node = Make(parent, name).Anchor(UiAnchors::Center()).Size({120, 120});
    UiNode background = Panel(node, "Background", UiAnchors::Stretch(), {}, "PanelLight");
    // The mark sits inside the background, 120 - 36 = 84 units on a side. It is no raycast target,
    // so touches on it fall to the background.
    UiNode mark = Panel(background, "Checkmark", UiAnchors::Stretch(), {-36, -36}, "ButtonGreen").RaycastTarget(false);
    auto toggle = node.Add<Toggle>();
    toggle->SetTargetGraphic(background.Get<Graphic>().Get());
    toggle->SetGraphic(mark.Get<Graphic>().Get());
    // Set without notifying, and before the listener is added, so the caller does not hear about
    // the state it has just passed in.
    toggle->SetIsOnWithoutNotify(isOn);
    if (onValueChanged) toggle->onValueChanged.AddListener(std::move(onValueChanged), owner);
    return node;
}

UiNode MakeSlider(Transform* parent, const std::string& name, float minValue, float maxValue, float value,
                  std::function<void(float)> onValueChanged, const Ref<Object>& owner) {
    UiNode node = Make(parent, name).Anchor(UiAnchors::Center()).Size({600, 60});
    Panel(node, "Background", UiAnchors::StretchMiddle(), {0, 24}, "Panel");
    UiNode fillArea = Make(node, "Fill Area").Stretch();
    // The fill area is as tall as the slider, so 60 - 36 leaves a fill 24 units high, matching the
    // background bar. Later siblings are drawn on top, which is why the background is made first
    // and the handle last.
    UiNode fill = Panel(fillArea, "Fill", UiAnchors::Stretch(), {0, -36}, "ButtonGreen").RaycastTarget(false);
    UiNode handleArea = Make(node, "Handle Slide Area").Stretch();
    UiNode handle = Panel(handleArea, "Handle", UiAnchors::StretchCenter(), {60, 0}, "ButtonRound");
    auto slider = node.Add<Slider>();
    slider->SetTargetGraphic(handle.Get<Graphic>().Get());
    slider->SetFillRect(fill.GetRectTransform());
    slider->SetHandleRect(handle.GetRectTransform());
    // The limits go in before the value, so that the value is applied with the final range in
    // place rather than the slider's default one.
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    slider->SetValueWithoutNotify(value);
    if (onValueChanged) slider->onValueChanged.AddListener(std::move(onValueChanged), owner);
    return node;
}

UiNode MakeScrollView(Transform* parent, const std::string& name, bool horizontal, bool vertical) {
    UiNode node = Panel(parent, name, UiAnchors::Center(), {800, 1000}, "Panel");
    // The inset leaves a 12 unit frame of the panel visible: the viewport is 776 x 976 inside 800
    // x 1000.
    UiNode viewport = Make(node, "Viewport").Stretch(12);
    viewport.Add<RectMask2D>();
    AddImage(viewport, "", Color::Clear());  // takes the touches between the items
    UiNode content = Make(viewport, "Content");
    // On one scrolling axis the content stretches across the other and has a fixed length of 1000,
    // so a vertical view starts with 1000 - 976 = 24 units of travel. Both axes, or neither, give
    // a fixed 1000 x 1000 block at the top left.
    if (vertical && !horizontal)
        content.Anchor(UiAnchors::StretchTop()).Size({0, 1000});
    else if (horizontal && !vertical)
        content.Anchor(UiAnchors::StretchLeft()).Size({1000, 0});
    else
        content.Anchor(UiAnchors::TopLeft()).Size({1000, 1000});
    auto scroll = node.Add<ScrollRect>();
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(vertical);
    scroll->SetViewport(viewport.GetRectTransform());
    scroll->SetContent(content.GetRectTransform());
    return node;
}

UiNode MakeInputField(Transform* parent, const std::string& name, const std::string& placeholder, int fontSize) {
    UiNode node = Panel(parent, name, UiAnchors::Center(), {700, 120}, "PanelLight");
    UiNode hint = Label(node, "Placeholder", placeholder, fontSize, Color(0.45f, 0.45f, 0.5f), TextAnchor::MiddleLeft);
    // Label has already stretched the node to the full field; this second call replaces those
    // offsets. Hint and text get the same 652 x 72 box, so typed text starts where the placeholder
    // did.
    hint.Stretch(24);
    UiNode text = Label(node, "Text", "", fontSize, Color::FromBytes(30, 30, 36), TextAnchor::MiddleLeft);
    text.Stretch(24);
    auto field = node.Add<InputField>();
    field->SetTextComponent(text.Get<Text>().Get());
    field->SetPlaceholder(hint.Get<Graphic>().Get());
    return node;
}

}  // namespace engine::ui
