/*
 * Checks the stock widgets from the outside: tests build them under the fixture's canvas, drive
 * them by pointer, keyboard feed or direct calls, and compare the resulting state with what the
 * listeners heard. Pointer positions are worked out from the builders' default sizes and their
 * placement at the canvas centre, {540, 960}, so changing those defaults moves the targets. Fades,
 * inertia and spring-back need frames to pass, which is why some checks follow a fixed count of
 * them.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {
// An empty component whose one use is to own a listener, so that destroying its object can be seen
// to end the subscription.
class Screen : public Behaviour {};
}  // namespace

TEST_F(UiTest, ButtonClicksOnlyWhileUsableAndNeverForADestroyedOwner) {
    UiNode node = ui::MakeButton(canvas, "Play", "PLAY", "Button");  // 400 x 140 at the centre
    auto button = node.Get<Button>();
    auto owner = GameObject::Create("Screen")->AddComponent<Screen>();
    int owned = 0, free = 0;
    // Passing the owner ties this listener to that component's life. The next one has no owner and
    // stays for as long as the button does.
    button->onClick.AddListener([&] { ++owned; }, owner);
    button->onClick.AddListener([&] { ++free; });
    const Vector2 centre{540, 960};

    Tap(centre);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(free, 1);

    button->SetInteractable(false);
    Tap(centre);
    auto group = canvas.Add<CanvasGroup>();
    // The button's own flag goes back on before the group's goes off, so the refusals that follow
    // can come from the group alone.
    button->SetInteractable(true);
    group->SetInteractable(false);
    Tap(centre);
    // A press made from code obeys the same rule as the pointer and reports the refusal by
    // returning false.
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(free, 1) << "not interactable: no clicks";
    group->SetInteractable(true);

    Object::Destroy(owner->GetGameObject());
    Frames(1);
    // Read before the next click, so the destroyed owner's listener must have left the count
    // without waiting for the event to fire.
    EXPECT_EQ(button->onClick.ListenerCount(), 1);
    Tap(centre);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(owned, 1) << "the destroyed owner's listener is never called";
    // One click from the first tap, one from the tap after the group was enabled again and one
    // from Press make 3.
    EXPECT_EQ(free, 3);

    node.Active(false);
    EXPECT_FALSE(button->Press());
}

TEST_F(UiTest, ToggleChangesWithAndWithoutNotify) {
    std::vector<bool> heard;
    UiNode node = ui::MakeToggle(canvas, "Sound", true, [&](bool on) { heard.push_back(on); });
    auto toggle = node.Get<Toggle>();
    auto mark = node.Find("Background/Checkmark").Get<Image>();
    // The toggle was built on. The silent change still has to update the checkmark, and only the
    // callback is skipped.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(mark->RendererAlpha(), 0.f);
    toggle->SetIsOn(false);
    EXPECT_TRUE(heard.empty()) << "no change, no call";
    Tap({540, 960});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(mark->RendererAlpha(), 1.f);
    toggle->SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // A group keeps exactly one on.
    auto group = canvas.Add<ToggleGroup>();
    // Placed away from the first toggle so that they don't overlap. It has no callback, so heard
    // keeps recording the first toggle alone.
    auto second = ui::MakeToggle(canvas, "Music", false).At({0, 300}).Get<Toggle>();
    toggle->SetGroup(group.Get());
    second->SetGroup(group.Get());
    toggle->SetIsOn(true);
    // Turning the second on makes the group turn the first off, and that change does notify: it is
    // the last false in the list checked at the end.
    second->SetIsOn(true);
    EXPECT_FALSE(toggle->IsOn());
    second->SetIsOn(false);
    EXPECT_TRUE(second->IsOn()) << "the last one on stays on";
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(UiTest, SliderValueClampsRoundsAndFollowsThePointer) {
    std::vector<float> heard;
    UiNode node = ui::MakeSlider(canvas, "Volume", 0, 10, 2, [&](float v) { heard.push_back(v); });  // 600 wide at the centre
    auto slider = node.Get<Slider>();
    EXPECT_TRUE(heard.empty()) << "built without notifying";
    // 25 is clamped to the top of the 0 to 10 range. Being silent, it leaves no entry in heard,
    // whose first value is the 0 that -3 clamps to.
    slider->SetValueWithoutNotify(25);
    EXPECT_EQ(slider->Value(), 10);
    slider->SetValue(-3);
    EXPECT_EQ(slider->Value(), 0);
    slider->SetWholeNumbers(true);
    slider->SetValue(6.6f);
    EXPECT_EQ(slider->Value(), 7);
    EXPECT_EQ(heard, (std::vector<float>{0, 7}));
    // 7 on a range of 0 to 10 is 0.7 of the way, and both the fill's right edge and the handle are
    // placed by that fraction as an anchor.
    EXPECT_FLOAT_EQ(slider->FillRect()->AnchorMax().x, 0.7f);
    EXPECT_FLOAT_EQ(slider->HandleRect()->AnchorMin().x, 0.7f);

    heard.clear();
    // The slider is 600 wide and centred on 540, so its left end is at 240 and each unit of value
    // covers 60 canvas units.
    const float left = 540 - 300;
    // 150 / 600 of the range is 2.5, which rounds up to 3. The press lands well away from the
    // handle, which stands at 7, so the value jumps to the pointer.
    Down({left + 150, 960});  // a quarter of the way along
    Move({left + 180, 960});  // sliders drag at once, without the threshold
    // 900 / 600 of the range would be 15, so the value stops at 10. The release at the same point
    // adds no further call.
    Move({left + 900, 960});  // past the end
    Up({left + 900, 960});
    EXPECT_EQ(heard, (std::vector<float>{3, 10})) << "2.5 rounds to 3, 3.0 is no change";
}

TEST_F(UiTest, InputFieldTypesWhileFocusedAndReportsTheEndOfTheEdit) {
    UiNode node = ui::MakeInputField(canvas, "Name", "Your name");  // 700 x 120 at the centre
    auto field = node.Get<InputField>();
    field->SetCharacterLimit(5);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    auto placeholder = node.Find("Placeholder").Get<Text>();
    EXPECT_TRUE(placeholder->Enabled());

    // Text typed while no field has focus is dropped, not kept for the field that is focused next.
    InputFeed::TypeText("ignored");
    Frames(1);
    EXPECT_EQ(field->GetText(), "") << "not focused";
    Tap({540, 960});
    EXPECT_TRUE(field->IsFocused());
    // The line break neither enters the text nor ends the edit, since the field goes on accepting
    // keys. The backspace then removes the whole "ë", two bytes in UTF-8, and leaves "Zo".
    InputFeed::TypeText("Zoë\n");
    Frames(1);
    InputFeed::KeyTap(KeyCode::Backspace);
    Frames(2);
    // "Zo" leaves room for three more under the limit of 5, so "abc" goes in and "def" is lost.
    // The whole burst counts as one change.
    InputFeed::TypeText("abcdef");
    Frames(1);
    EXPECT_EQ(field->GetText(), "Zoabc") << "the limit counts characters, not bytes";
    EXPECT_FALSE(placeholder->Enabled());
    InputFeed::KeyTap(KeyCode::Return);
    Frames(2);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zo", "Zoabc"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Zoabc"}));

    Tap({540, 960});
    // The field is 120 high around y 960, so 1700 is far outside it. Losing focus reports the end
    // of the edit even though the text is the same as before.
    Tap({540, 1700});
    EXPECT_FALSE(field->IsFocused()) << "a press elsewhere ends the edit";
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(UiTest, ScrollViewDragsItsContentAndSpringsBackFromTheEdge) {
    UiNode view = ui::MakeScrollView(canvas, "List", false, true);  // 800 x 1000, viewport inset 12
    auto scroll = view.Get<ScrollRect>();
    RectTransform* content = scroll->Content();
    // The viewport is 1000 less 12 at each end, 976 high, so content of 3000 leaves 2024 units to
    // scroll.
    content->SetSizeDelta({0, 3000});
    std::vector<Vector2> heard;
    scroll->onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p); });
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "at the top";

    Down({540, 900});
    // This short first move starts the drag and doesn't shift the content. The distance counts
    // from here: 1100 - 920 gives the 180 expected below, not the 200 since the press.
    Move({540, 920});
    Move({540, 1100});
    EXPECT_NEAR(content->AnchoredPosition().y, 180, 0.01f) << "follows the pointer from where the drag began";
    Up({540, 1100});
    EXPECT_FALSE(heard.empty());
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);
    Frames(120);
    EXPECT_GT(content->AnchoredPosition().y, 200) << "inertia carried it on";
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);

    // Pulled down past the top, it gives less than the pointer moved and springs back.
    Down({540, 900});
    Move({540, 700});
    Move({540, 500});
    // Read before the release, because the content starts to spring back once it is let go. The
    // pointer went down 400 from the press, and the content must have followed by less than 380.
    float pulled = content->AnchoredPosition().y;
    Up({540, 500});
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -380);
    Frames(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(UiTest, PopupClipsFadeTheCanvasGroup) {
    UiNode popup = ui::Group(canvas, "Popup");
    ui::Group(popup, "Content");
    auto group = popup.Add<CanvasGroup>();
    auto animator = popup.Add<Animator>();
    animator->SetController("Popup");
    Frames(1);
    animator->SetBool("open", true);
    // Four frames land inside the fade, so the alpha must be strictly between its ends. A clip
    // that jumps straight to 1 would fail here.
    Frames(4);
    EXPECT_GT(group->Alpha(), 0.f);
    EXPECT_LT(group->Alpha(), 1.f);
    Frames(20);
    EXPECT_EQ(group->Alpha(), 1.f);
    // The test doesn't clear "open" first, so the close has to take effect on its own flag.
    animator->SetBool("close", true);
    Frames(20);
    EXPECT_EQ(group->Alpha(), 0.f);
}

TEST_F(UiTest, LabelsWrapAtTheirWidthAndBestFitShrinksToTheRectangle) {
    UiNode box = Box(canvas, "Box", {540, 960}, {400, 100});
    auto label = ui::Label(box, "Label", "one two three four five six seven eight nine ten eleven", 40).Get<Text>();
    // The reference is used up before best fit is switched on, since a later layout may replace
    // what it refers to.
    const auto& wrapped = label->LayoutFor(1);
    EXPECT_GT(wrapped.Lines().size(), 1u);
    for (auto& line : wrapped.Lines()) EXPECT_LE(line.width, 400.f);
    EXPECT_GT(label->PreferredHeight(), 100.f) << "too tall for its box at 40";

    label->SetBestFit(true);
    // The lower bound lets the text go below its set size of 40 until its height fits 100. The
    // upper bound of 80 is what stops the short text at the end.
    label->SetBestFitSizes(10, 80);
    EXPECT_LT(label->DrawnFontSize(), 40.f);
    EXPECT_GE(label->DrawnFontSize(), 10.f);
    EXPECT_LE(label->LayoutFor(1).Size().y, 100.f);

    label->SetText("Hi");
    EXPECT_EQ(label->DrawnFontSize(), 80.f) << "a short text grows to the largest size that fits";
}

TEST_F(UiTest, BuiltLabelsWrapThenShrinkToFitInBothDirections) {
    struct Case {
        const char* text;
        Vector2 box;
        // True when the text can't fit the box at 52 even after wrapping, so it must be drawn
        // smaller.
        bool shrinks;
    };
    const Case cases[] = {
        {"Play", {400, 140}, false},
        {"Drag the stick or use the arrow keys", {1000, 200}, false},  // one line at 52 fits
        {"Drag the stick or use the arrow keys", {400, 140}, true},    // wrapped it is too tall
        {"Unbelievablyincomprehensible", {600, 140}, true},            // one word wider than the box
    };
    for (const Case& c : cases) {
        UiNode box = Box(canvas, "Box", {540, 960}, c.box);
        auto label = ui::Label(box, "Label", c.text, 52).Get<Text>();
        EXPECT_FALSE(label->Overflows()) << c.text << " in " << c.box.x;
        EXPECT_LE(label->LayoutFor(1).Size().x, c.box.x) << c.text;
        EXPECT_LE(label->LayoutFor(1).Size().y, c.box.y) << c.text;
        if (c.shrinks) {
            EXPECT_LT(label->DrawnFontSize(), 52.f) << c.text;
            // The shrinking has a floor, so a longer text or smaller box in this table could
            // overflow instead of getting smaller still.
            EXPECT_GE(label->DrawnFontSize(), float(ui::kMinLabelSize)) << c.text;
        } else {
            EXPECT_EQ(label->DrawnFontSize(), 52.f) << c.text << " keeps its size";
        }
        Object::Destroy(box.GetGameObject());
    }

    // The best-fit range follows a later size change, and a small label never grows.
    UiNode box = Box(canvas, "Box", {540, 960}, {1000, 400});
    auto label = ui::Label(box, "Label", "Hi", 20).Get<Text>();
    // A 1000 x 400 box could hold far larger text, but the label's own size is the upper end of
    // its best-fit range. Raising that size to 64 raises the limit with it.
    EXPECT_EQ(label->DrawnFontSize(), 20.f);
    label->SetFontSize(64);
    EXPECT_EQ(label->DrawnFontSize(), 64.f);
}
