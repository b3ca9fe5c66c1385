/*
 * Edits a UTF-8 string and mirrors it into a text component and a placeholder. Setters, typing and
 * Backspace all pass through Set, which applies the limit, refreshes the display and then
 * notifies. Pointer handlers only record a press or start the edit; Update, run once per frame,
 * reads the keyboard and decides when the edit ends.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Seconds the caret stays on, and then off.
constexpr double kCaretBlink = 0.5;

// UTF-8 bytes of the form 10xxxxxx continue a character begun earlier, so counting the others
// counts code points.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The first `count` code points.
std::string Head(const std::string& s, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // Cuts at the lead byte of the first surplus code point, so no character is split.
        if (seen++ == count) return s.substr(0, i);
    }
    return s;
}

// Strips trailing continuation bytes, then the lead byte: a three-byte character loses all three.
void DropLast(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}
}  // namespace

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::SetTextComponent(Text* text) {
    textComponent_ = Ref<Text>(text);
    if (text) text->SetSupportRichText(false);
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = Ref<Graphic>(placeholder);
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    // Runs the current text through Set again so that a lower limit cuts it at once.
    Set(text_, true);
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0 && CodePoints(text) > size_t(characterLimit_)) text = Head(text, size_t(characterLimit_));
    // Compared after the cut, so typing into a full field notifies nobody.
    bool changed = text != text_;
    text_ = std::move(text);
    Refresh();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    focusTime_ = Time::UnscaledNow();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that calls back here returns at once and onEndEdit
    // is not repeated.
    focused_ = false;
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    pressedHere_ = true;
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    bool pressedElsewhere = Input::GetPointerDown() && !pressedHere_;
    // Reset even while unfocused, otherwise an old press would hide a later one made elsewhere.
    pressedHere_ = false;
    if (!focused_) return;
    if (pressedElsewhere || !IsInteractable()) return DeactivateInputField();
    // Typed text goes in before the keys are handled: Backspace in the same frame removes its last
    // character, and Return still keeps it.
    Type(Input::GetTypedText());
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        std::string shorter = text_;
        DropLast(shorter);
        Set(std::move(shorter), true);
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) return DeactivateInputField();
    bool caret = std::fmod(Time::UnscaledNow() - focusTime_, 2 * kCaretBlink) < kCaretBlink;
    // Refreshes only when the caret flips; it shows at 0.3 s, hides at 0.7 s and shows again at
    // 1.2 s.
    if (caret != caretShown_) Refresh();
}

// Drops control bytes but keeps those from 0x80 up, which the unsigned cast stops from looking
// negative. A frame's input is added in one Set, so listeners hear of it once.
void InputField::Type(const std::string& typed) {
    std::string added;
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) added += c;
    if (!added.empty()) Set(text_ + added, true);
}

void InputField::Refresh() {
    caretShown_ = focused_ && std::fmod(Time::UnscaledNow() - focusTime_, 2 * kCaretBlink) < kCaretBlink;
    // The caret is added only to the displayed copy; text_ never receives it.
    if (Text* t = textComponent_.Get()) t->SetText(caretShown_ ? text_ + "|" : text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
