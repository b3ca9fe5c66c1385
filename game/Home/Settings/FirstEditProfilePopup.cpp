/*
 * Shows a name field and an OK button on first run and writes the typed name to GameData. Start
 * wires the controls that BuildContent made and fills the field with the stored name. OK begins
 * the close, and the name is saved in the close callback, just before the popup is popped.
 */
#include "Home/Settings/FirstEditProfilePopup.h"

#include "Data/Profile/GameData.h"
#include "Home/HomeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/device/LocalClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

void FirstEditProfilePopup::Start() {
    engine::Ref<FirstEditProfilePopup> self(this);
    if (okButton != nullptr) okButton->onClick.AddListener([self] {
        if (self != nullptr) self->OkButtonClick();
    }, self);
    if (inputField != nullptr) inputField->onEndEdit.AddListener([self](const std::string&) {
        if (self != nullptr) self->OnEndEditInputField();
    }, self);
    // Without GameData the popup still opens and closes, but records no day and saves no name.
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    // The flag is set along with the day, so a later opening keeps the first recorded day.
    if (!data->FirstPlay()) {
        data->SetFirstDay(engine::LocalClock::Now().dayOfYear);
        data->SetFirstPlay(true);
    }
    if (inputField != nullptr) inputField->SetTextWithoutNotify(data->PlayerName());
}

void FirstEditProfilePopup::OnEndEditInputField() {
    // A field left empty goes back to the stored name, so the player sees the name that will be
    // kept.
    if (inputField != nullptr && inputField->GetText().empty() && GameData::IsInstanceValid())
        inputField->SetTextWithoutNotify(GameData::Instance()->PlayerName());
}

void FirstEditProfilePopup::OkButtonClick() {
    engine::Ref<FirstEditProfilePopup> self(this);
    Close([self] {
        if (self != nullptr) self->EventEndAnimClosePopup();
    });
}

void FirstEditProfilePopup::EventEndAnimClosePopup() {
    // The text is read before Pop, while the field is still in use; an empty one leaves the stored
    // name alone.
    if (inputField != nullptr && !inputField->GetText().empty() && GameData::IsInstanceValid())
        GameData::Instance()->SetPlayerName(inputField->GetText());
    Pop();
}

void FirstEditProfilePopup::RegisterTemplate() {
    PopupDef def;
    def.contentSize = {900, 760};
    // With no close button requested, OK is the way out that this layout offers.
    def.closeButton = false;
    BasePopup::RegisterTemplate<FirstEditProfilePopup>("Screens/FirstEditProfilePopup", def);
}

void FirstEditProfilePopup::BuildContent(engine::UiNode content) {
    namespace ui = engine::ui;
    using engine::UiAnchors;
    const auto bold = HomeStyle::Bold;
    HomeStyle::Title(content, "WELCOME, CREWMATE", 72, 760, -50);
    ui::Label(ui::Group(content, "BodyBox").Anchor(UiAnchors::Top()).Size({760, 110}).At({0, -190}), "Body",
              "Pick the name the crew will call you.", 40, HomeStyle::Body());
    inputField = ui::MakeInputField(content, "NameField", "Type a name", 48).Anchor(UiAnchors::Top()).Size({760, 120}).At({0, -330}).Get<engine::InputField>();
    // The settings popup sets the same limit on its name field; change both together.
    inputField->SetCharacterLimit(18);
    auto ok = ui::MakeButton(content, "OkButton", "OK", "ButtonGreen").Anchor(UiAnchors::Bottom()).Size({420, 140}).At({0, 60});
    if (auto text = ok.Find("Text")) bold(text);
    okButton = ok.Get<engine::Button>();
}

}  // namespace GameTool
