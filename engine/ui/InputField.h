#pragma once
#include <string>

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text field. A click focuses it (while interactable); typed characters
// (Input::GetTypedText) are added up to the character limit (0: none), Backspace removes the last
// character, and Return, Escape, a press anywhere else, disabling the field or losing
// interactability end the edit. Every change of the text calls onValueChanged; the end of an edit
// calls onEndEdit with the text. The text component shows the text (with a blinking caret while
// focused); the placeholder is enabled only while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Cut to the character limit; the listeners hear of a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (calling onEndEdit) when focused.
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string text, bool notify);
    void Type(const std::string& typed);
    void Refresh();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    bool focused_ = false;
    bool pressedHere_ = false;
    double focusTime_ = 0;
    bool caretShown_ = false;
};

}  // namespace engine
