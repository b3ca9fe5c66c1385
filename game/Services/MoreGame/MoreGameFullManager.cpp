/*
 * Fills, closes and builds the full-screen promotion of another game. RegisterTemplate stores a
 * builder that creates the canvas, adds this component below it and wires its references;
 * ShowMoregame then selects a layout and places the picture, or the game's name when there is
 * none. Closing reports to the stored callback and removes the whole canvas.
 */
#include "Services/MoreGame/MoreGameFullManager.h"

#include "GameTool/Palette.h"
#include "Services/MoreGame/MoregameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/UiBuilder.h"

namespace Tollvar {
namespace {
}  // namespace

void MoreGameFullManager::OnEnable() {
    if (closeBtn != nullptr) closeBtn->SetActive(false);
    // The close button comes back only after this delay, which starts anew each time the screen is
    // enabled.
    Invoke("ActiveCloseBtn", 3, [this] { ActiveCloseBtn(); });
}

void MoreGameFullManager::ActiveCloseBtn() {
    if (closeBtn != nullptr) closeBtn->SetActive(true);
}

// Infor must be filled before this call, because the name text is read from it here. The callback
// is kept until the close button is pressed.
void MoreGameFullManager::ShowMoregame(const engine::DecodedImage& sprite, std::function<void(bool)> action,
                                       bool forceFirstTime, bool isPortrait) {
    if (forceFirstTime) engine::Time::SetTimeScale(1);
    moreGameCallBack = std::move(action);
    pictureWidth = sprite.width;
    pictureHeight = sprite.height;
    // The portrait layout needs both the request and a screen no wider than it is high: 1080 by
    // 1920 qualifies, 1920 by 1080 falls back to landscape, and a square screen counts as
    // portrait.
    bool portrait = isPortrait && engine::Screen::Width() <= engine::Screen::Height();
    if (portraitContent != nullptr) portraitContent->SetActive(portrait);
    if (landscapeContent != nullptr) landscapeContent->SetActive(!portrait);
    if (nameText != nullptr) nameText->SetText(Infor.GameName);
    bool drawn = sprite.width > 0 && sprite.height > 0;
    // The picture is stored under kFullSprite first, because the image below refers to it by that
    // name.
    if (drawn) MoregameManager::SetPicture(MoregameManager::kFullSprite, sprite);
    if (auto image = portrait ? ImgPortrait : ImgLandscape; image != nullptr && drawn) {
        image->SetSprite(MoregameManager::kFullSprite);
        image->SetType(engine::Image::Type::Simple);
        image->SetPreserveAspect(true);
        // White replaces the palette colour the panel was built with, which would otherwise tint
        // the picture.
        image->SetColor(engine::Color::White());
    }
    if (nameText != nullptr) nameText->GetGameObject()->SetActive(!drawn);
}

void MoreGameFullManager::ButtonCloseClick() {
    // A local copy keeps the function alive while it runs, even if the handler replaces
    // moreGameCallBack.
    auto callBack = moreGameCallBack;
    if (callBack) callBack(true);
    // The screen is the whole template: its canvas is the parent of this object.
    auto* canvas = GetTransform()->Parent();
    // Without a parent only this object is destroyed.
    engine::Object::Destroy(canvas != nullptr ? canvas->GetGameObject() : GetGameObject());
}

void MoreGameFullManager::ButtonDownloadClick() {
    if (MoregameManager::Instance != nullptr) MoregameManager::Instance->OnClick(*this);
}

void MoreGameFullManager::RegisterTemplate() {
    engine::Templates::Register(MoregameManager::kFullTemplate, [](engine::Transform* parent) {
        using engine::UiAnchors;
        auto canvas = engine::ui::MakeCanvas("MoregameFullCanvas", 150, parent);
        auto root = engine::ui::Blocker(canvas, "MoregameFull", engine::Color(0, 0, 0, 0.85f));
        auto full = root.Add<MoreGameFullManager>();
        auto portrait =
            engine::ui::Panel(root, "Portrait", UiAnchors::Center(), {900, 1400}, "Panel", GameTool::Palette::Panel);
        auto landscape = engine::ui::Panel(root, "Landscape", UiAnchors::Center(), {1000, 600}, "Panel", GameTool::Palette::Panel);
        auto label = engine::ui::Label(engine::ui::Group(root, "NameBox").Anchor(UiAnchors::Center()).Size({860, 200}),
                                       "Name", "", 72, GameTool::Palette::Gold);
        // The button handlers hold this reference and test it, so a click does nothing once the
        // component is gone.
        engine::Ref<MoreGameFullManager> self = full;
        auto download = engine::ui::MakeButton(root, "DownloadButton", "Download", "ButtonGreen",
                                               [self] { if (self != nullptr) self->ButtonDownloadClick(); }, full)
                            .Anchor(UiAnchors::Bottom())
                            .At({0, 200});
        auto close = engine::ui::MakeButton(root, "CloseButton", "X", "ButtonRed",
                                            [self] { if (self != nullptr) self->ButtonCloseClick(); }, full)
                         .Anchor(UiAnchors::TopRight())
                         .Size({96, 96})
                         .At({-88, -88});
        (void)download;
        // The panels' own images serve as picture holders, so a drawn picture takes the place of
        // the panel background.
        full->ImgPortrait = portrait.Get<engine::Image>();
        full->ImgLandscape = landscape.Get<engine::Image>();
        full->portraitContent = portrait.Handle();
        full->landscapeContent = landscape.Handle();
        full->closeBtn = close.Handle();
        full->nameText = label.Get<engine::Text>();
        // The canvas is returned as the root of the template, and ButtonCloseClick relies on this
        // component sitting directly below it.
        return canvas.Handle();
    });
}

}  // namespace Tollvar
