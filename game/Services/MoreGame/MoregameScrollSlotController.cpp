/*
 * Shows one promoted application as a button with icon and name, and opens its link on a tap.
 * RegisterTemplate builds the parts and connects them to the controller; the row instantiates the
 * template and calls Init, which copies the record, fills the parts and reports an impression.
 * Start attaches the tap handler, which reads the same copied record.
 */
#include "Services/MoreGame/MoregameScrollSlotController.h"

#include "Services/MoreGame/MoregameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/net/UrlOpener.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiBuilder.h"

namespace Tollvar {
void MoregameScrollSlotController::Start() {
    if (slotButton != nullptr)
        slotButton->onClick.AddListener([this] { SlotButtonClick(); }, engine::Ref<engine::Object>(this));
}

void MoregameScrollSlotController::Init(const MoregameInfor& value) {
    info = value;
    UpdateUI();
    MoregameManager::TrackGame("Moregame_Icon_Impr", info.GameName);
}

void MoregameScrollSlotController::UpdateUI() {
    // Set before the icon check, so the name appears even when there is no picture.
    if (nameText != nullptr) nameText->SetText(info.GameName);
    auto* icon = MoregameManager::Instance != nullptr ? MoregameManager::Instance->GetTextureWithMoreGameInfor(info) : nullptr;
    if (iconImage == nullptr || icon == nullptr) return;
    std::string sprite = MoregameManager::IconSpriteName(MoregameManager::GetPackage(info.GameLink));
    // DownloadIcon normally registers this sprite; if the table lacks it, it is made again from
    // the kept pixels, since SetSprite refers to it by name alone.
    if (!engine::SpriteLibrary::Has(sprite)) MoregameManager::SetPicture(sprite, *icon);
    iconImage->SetSprite(sprite);
    iconImage->SetType(engine::Image::Type::Simple);
    iconImage->SetPreserveAspect(true);
    iconImage->SetColor(engine::Color::White());
}

// A non-empty AdjustLink decides alone: if IsAllowed refuses it the result is empty, with no
// fallback to GameLink.
std::string MoregameScrollSlotController::LinkToOpen() const {
    if (!info.AdjustLink.empty()) {
        if (engine::UrlOpener::IsAllowed(info.AdjustLink)) return info.AdjustLink;
        return {};
    }
    return MoregameManager::StoreLink(info.GameLink);
}

void MoregameScrollSlotController::SlotButtonClick() {
    std::string link = LinkToOpen();
    if (!link.empty()) engine::UrlOpener::Open(link);
    // The click is reported even when no link could be opened.
    MoregameManager::TrackGame("Moregame_Icon_Click", info.GameName);
}

void MoregameScrollSlotController::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        using engine::UiAnchors;
        auto slot = engine::ui::MakeButton(parent, "MoregameSlot", "", "Panel").Size({200, 250});
        // The icon ignores raycasts so that a tap on it reaches the button beneath.
        auto icon = engine::ui::Panel(slot, "Icon", UiAnchors::Top(), {160, 160}, "Panel").At({0, -15}).RaycastTarget(false);
        auto name = engine::ui::Label(engine::ui::Group(slot, "NameBox").Anchor(UiAnchors::Bottom()).Size({180, 60}).At({0, 38}),
                                      "Name", "", 24, engine::Color::White());
        auto controller = slot.Add<MoregameScrollSlotController>();
        controller->iconImage = icon.Get<engine::Image>();
        controller->slotButton = slot.Get<engine::Button>();
        controller->nameText = name.Get<engine::Text>();
        return slot.Handle();
    });
}

}  // namespace Tollvar
